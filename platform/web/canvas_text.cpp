// The canvas's text, through the browser's canvas text and the font the page ships; every
// other shape is the shared rasteriser's.
#include "platform/canvas.h"
#include "platform/web/dom.h"

#include <cstdint>

int TCanvas::TextWidth(const std::string &Text) const {
  return clipdemo_dom_text_width(Text.c_str(), Font.Name.c_str(), Font.Height, Font.Style);
}

int TCanvas::TextHeight(const std::string &) const {
  return clipdemo_dom_text_height(Font.Name.c_str(), Font.Height, Font.Style);
}

void TCanvas::TextOut(int X, int Y, const std::string &Text) {
  const TRect Cell{X, Y, static_cast<int32_t>(int64_t{X} + TextWidth(Text)),
                   static_cast<int32_t>(int64_t{Y} + TextHeight(Text))};
  TFrameBuffer Fb = FBitmap.Frame();
  const TRect Box = FillBox(Fb, Cell, ColorToPixel(Brush.Color));
  if (!IsEmpty(Box))
    clipdemo_dom_text_out(Fb.Bits, static_cast<int>(Fb.Stride), X, Y, Text.c_str(),
                          Font.Name.c_str(), Font.Height, Font.Style, ColorToPixel(Font.Color),
                          ColorToPixel(Brush.Color), Box.Left, Box.Top, Box.Right, Box.Bottom);
  Changed(Box);
}
