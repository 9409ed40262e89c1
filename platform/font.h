// A text font. Height < 0 is the character height in pixels (the em size); Height > 0 is
// the cell height, ascent plus descent.
#pragma once

#include "platform/color.h"

#include <string>

enum TFontCharset { DEFAULT_CHARSET = 1 };

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned; // a set of TFontStyle bits

struct TFont {
  // The desktop's free sans font at 8 points on a 96 dpi screen: a 13-pixel text line.
  std::string Name = "DejaVu Sans";
  int Height = -11;
  TFontCharset Charset = DEFAULT_CHARSET;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
};
