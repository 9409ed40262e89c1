/*
 * Each shape is rasterised on the bitmap's frame, cut at its border, and the box it changed is
 * then passed to OnChange.
 */
#include "platform/canvas.h"

#include <cstdint>

TStroke TCanvas::Stroke() const {
  return {ColorToPixel(Pen.Color), Pen.Style == psDot, ColorToPixel(Brush.Color)};
}

// Empty boxes, as from a shape wholly off the bitmap, are not reported.
void TCanvas::Changed(const TRect &Box) {
  if (!IsEmpty(Box) && OnChange) OnChange(Box);
}

void TCanvas::FillRect(const TRect &R) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(FillBox(Fb, R, ColorToPixel(Brush.Color)));
}

void TCanvas::Rectangle(const TRect &R) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(FrameBox(Fb, R, Stroke(), ColorToPixel(Brush.Color)));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(DrawEllipse(Fb, {X1, Y1, X2, Y2}, Stroke(), ColorToPixel(Brush.Color)));
}

void TCanvas::LineTo(int X, int Y) {
  TFrameBuffer Fb = FBitmap.Frame();
  // The line's own box only tells whether it drew anything; OnChange gets the thin run boxes
  // instead.
  if (!IsEmpty(DrawLine(Fb, FPenPos.X, FPenPos.Y, X, Y, Stroke())) && OnChange)
    LineChange(Fb, FPenPos.X, FPenPos.Y, X, Y, LineChangeArea, OnChange);
  FPenPos = {X, Y};
}
