// The fill of shapes and the background of text and of dotted lines' gaps: always solid,
// so the canvas draws opaquely.
#pragma once

#include "platform/color.h"

struct TBrush {
  TColor Color = clWhite;
};
