// A drawing surface over a bitmap, keeping its pen, brush, font and current position from one
// call to the next. Every operation is cut off at the bitmap's border and reports the pixels it
// changed through OnChange: one box for a shape, and for a line the boxes of its runs, thin
// boxes along it of about LineChangeArea pixels each, so that a long diagonal is not its
// bounding box. (Each box costs a backend a call or two, worth about that many pixels.)
#pragma once

#include "geometry/types.h"
#include "platform/bitmap.h"
#include "platform/brush.h"
#include "platform/font.h"
#include "platform/pen.h"

#include <functional>
#include <string>

class TCanvas {
public:
  explicit TCanvas(TBitmap &Bitmap) : FBitmap(Bitmap) {}

  TPen Pen;
  TBrush Brush;
  TFont Font;
  std::function<void(const TRect &Changed)> OnChange;
  static constexpr int LineChangeArea = 4096;

  TRect ClipRect() const { return {0, 0, FBitmap.Width(), FBitmap.Height()}; }
  TPoint PenPos() const { return FPenPos; }

  // Columns Left .. Right - 1, rows Top .. Bottom - 1 in the brush colour; no outline.
  void FillRect(const TRect &R);
  // A pen outline on columns Left and Right - 1 and rows Top and Bottom - 1, brush inside.
  void Rectangle(const TRect &R);
  // The ellipse inside columns X1 .. X2 - 1 and rows Y1 .. Y2 - 1, pen outline, brush inside.
  void Ellipse(int X1, int Y1, int X2, int Y2);
  void MoveTo(int X, int Y) { FPenPos = {X, Y}; }
  // A pen line from the current position to (X, Y), leaving out (X, Y), which becomes the
  // current position. A dotted pen paints its gaps in the brush colour.
  void LineTo(int X, int Y);
  // The text in the canvas font with the top-left corner of its cell at (X, Y), on a
  // background of the brush colour the size of the cell. Text is UTF-8.
  void TextOut(int X, int Y, const std::string &Text);
  // The text's cell: its advance width and the font's line height.
  int TextWidth(const std::string &Text) const;
  int TextHeight(const std::string &Text) const;

private:
  TStroke Stroke() const;
  void Changed(const TRect &Box);

  TBitmap &FBitmap;
  TPoint FPenPos;
};
