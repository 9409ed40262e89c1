// The canvas's text: the cell filled with the brush here, the glyphs from the backend's font
// engine (NativeTextOut); every other shape is the shared rasteriser's.
#include "platform/canvas.h"
#include "platform/native.h"

#include <cstdint>

int TCanvas::TextWidth(const std::string &Text) const {
  return NativeTextWidth(Font, Text);
}

int TCanvas::TextHeight(const std::string &) const {
  return NativeTextHeight(Font);
}

void TCanvas::TextOut(int X, int Y, const std::string &Text) {
  const TRect Cell{X, Y, static_cast<int32_t>(int64_t{X} + TextWidth(Text)),
                   static_cast<int32_t>(int64_t{Y} + TextHeight(Text))};
  TFrameBuffer Fb = FBitmap.Frame();
  const uint32_t Back = ColorToPixel(Brush.Color);
  const TRect Box = FillBox(Fb, Cell, Back);
  // Only a cell that reaches the bitmap goes to the font engine, so its coordinates stay small.
  if (!IsEmpty(Box)) NativeTextOut(Fb, X, Y, Text, Font, Back, Box);
  Changed(Box);
}
