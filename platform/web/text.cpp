// Text through the browser's canvas text and the font the page ships.
#include "platform/web/dom.h"
#include "platform/web/web_native.h"

// The page measures Text in the named font at Height and Style, so this agrees with what
// NativeTextOut draws.
int NativeTextWidth(const TFont &Font, const std::string &Text) {
  return clipdemo_dom_text_width(Text.c_str(), Font.Name.c_str(), Font.Height, Font.Style);
}

int NativeTextHeight(const TFont &Font) {
  return clipdemo_dom_text_height(Font.Name.c_str(), Font.Height, Font.Style);
}

void NativeTextOut(TFrameBuffer &Fb, int X, int Y, const std::string &Text, const TFont &Font,
                   uint32_t Back, const TRect &Box) {
  // The font's colour goes through ColorToPixel, while Back is passed on as a pixel already; the
  // drawing stays within Box.
  clipdemo_dom_text_out(Fb.Bits, static_cast<int>(Fb.Stride), X, Y, Text.c_str(), Font.Name.c_str(),
                        Font.Height, Font.Style, ColorToPixel(Font.Color), Back, Box.Left, Box.Top,
                        Box.Right, Box.Bottom);
}
