#include "platform/image.h"
#include "platform/press_position.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

#include <algorithm>
#include <set>

namespace {

// Pictures with changes not yet on their canvas.
std::set<TImage *> &Pending() {
  static std::set<TImage *> Images;
  return Images;
}

// The box of the bitmap converted to the canvas's RGBA bytes and put on the canvas.
void Paint(TImage &Image) {
  TNativeControl &Native = Image.Native();
  const TBitmap *Bitmap = Image.Picture();
  const TRect Box = Native.Dirty;
  Native.Dirty = {0, 0, 0, 0};
  if (!Bitmap || IsEmpty(Box)) return;
  const int Width = Bitmap->Width();
  for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
    const uint32_t *From = Bitmap->Bits() + static_cast<size_t>(Y) * Width + Box.Left;
    uint8_t *To = Native.Rgba.data() + (static_cast<size_t>(Y) * Width + Box.Left) * 4;
    for (int X = Box.Left; X < Box.Right; ++X, ++From, To += 4) {
      To[0] = *From >> 16 & 0xFF;
      To[1] = *From >> 8 & 0xFF;
      To[2] = *From & 0xFF;
      To[3] = 0xFF;
    }
  }
  clipdemo_dom_paint(Native.Element, Native.Rgba.data(), Width, Bitmap->Height(), Box.Left, Box.Top,
                     Box.Right - Box.Left, Box.Bottom - Box.Top);
}

} // namespace

void FlushPictures() {
  for (TImage *Image : Pending()) Paint(*Image);
  Pending().clear();
}

TImage::TImage(TComponent *Owner) : TControl(Owner, NativeOf(ekPicture, this)) {}

TImage::~TImage() {
  Pending().erase(this);
}

TCanvas *TImage::Canvas() {
  if (!FCanvas) {
    FBitmap = std::make_unique<TBitmap>(Width(), Height());
    FCanvas = std::make_unique<TCanvas>(*FBitmap);
    Native().Rgba.assign(static_cast<size_t>(Width()) * Height() * 4, 0);
    FCanvas->OnChange = [this](const TRect &Box) {
      Native().Dirty = Union(Native().Dirty, Box);
      Pending().insert(this);
    };
    Native().Dirty = FCanvas->ClipRect();
    Pending().insert(this);
  }
  return FCanvas.get();
}

// A press of the left, right or middle button, a touch or a pen, at (X, Y) in CSS pixels of
// the picture, as the page reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_press(void *Image, int Button, unsigned Shift,
                                                        double X, double Y) {
  auto *Picture = static_cast<TImage *>(Image);
  if (Picture->OnMouseDown)
    Picture->OnMouseDown(Picture, static_cast<TMouseButton>(Button), Shift, PressPixel(X),
                         PressPixel(Y));
  FlushPictures();
}
