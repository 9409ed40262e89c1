// Pictures: the changed boxes of their bitmaps put on their canvases, and their presses.
#include "platform/image.h"
#include "platform/web/dom.h"
#include "platform/web/press_pixel.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Pictures with changes not yet on their canvas.
std::set<TNativeControl *> &Pending() {
  static std::set<TNativeControl *> Pictures;
  return Pictures;
}

// Fresh memory is slow to touch the first time, so the pixels go to the canvas through one
// small buffer, a band of whole rows at a time, rather than through a second picture-sized
// copy. Rows are kept whole so the page can keep one view of the band for every paint.
constexpr int BandPixels = 1 << 16;

std::vector<uint32_t> &Band() {
  static std::vector<uint32_t> Pixels;
  return Pixels;
}

// 0xFFRRGGBB words are the bytes B, G, R, A in memory; the canvas wants R, G, B, A.
void ToCanvasOrder(const uint32_t *From, uint32_t *To, int Count) {
  for (int I = 0; I < Count; ++I) {
    const uint32_t P = From[I];
    To[I] = (P & 0xFF00FF00u) | (P >> 16 & 0xFFu) | (P & 0xFFu) << 16;
  }
}

// Adds a changed box to those waiting. One inside a box already there adds nothing, and boxes
// inside the new one go; past a few dozen the list is folded into its bounding box, which
// bounds the work a flush does whatever was drawn.
void AddChange(std::vector<TRect> &Boxes, const TRect &Box) {
  constexpr size_t MostBoxes = 64;
  const auto Inside = [](const TRect &In, const TRect &Out) {
    return In.Left >= Out.Left && In.Top >= Out.Top && In.Right <= Out.Right &&
           In.Bottom <= Out.Bottom;
  };
  for (const TRect &B : Boxes)
    if (Inside(Box, B)) return;
  std::erase_if(Boxes, [&](const TRect &B) { return Inside(B, Box); });
  Boxes.push_back(Box);
  if (Boxes.size() > MostBoxes) {
    TRect All{0, 0, 0, 0};
    for (const TRect &B : Boxes) All = Union(All, B);
    Boxes.assign(1, All);
  }
}

// One box of the bitmap, put on the canvas.
void PaintBox(const TNativeControl &Native, const TBitmap &Bitmap, const TRect &Box) {
  const int Width = Bitmap.Width();
  const int Rows = std::max(1, BandPixels / Width);
  std::vector<uint32_t> &Pixels = Band();
  if (Pixels.size() < static_cast<size_t>(Rows) * Width)
    Pixels.resize(static_cast<size_t>(Rows) * Width);
  for (int Top = Box.Top; Top < Box.Bottom; Top += Rows) {
    const int Bottom = std::min(Box.Bottom, Top + Rows);
    for (int Y = Top; Y < Bottom; ++Y)
      ToCanvasOrder(Bitmap.Bits() + static_cast<size_t>(Y) * Width + Box.Left,
                    Pixels.data() + static_cast<size_t>(Y - Top) * Width + Box.Left,
                    Box.Right - Box.Left);
    clipdemo_dom_paint(Native.Element, Pixels.data(), Width, Rows, Top, Box.Left,
                       Box.Right - Box.Left, Bottom - Top);
  }
}

// The changed boxes of the bitmap, put on the canvas.
void Paint(TNativeControl &Native) {
  const TBitmap *Bitmap = Native.Bitmap;
  if (Bitmap)
    for (const TRect &Box : Native.Dirty)
      if (!IsEmpty(Box)) PaintBox(Native, *Bitmap, Box);
  Native.Dirty.clear();
}

} // namespace

namespace {

int EventDepth = 0;       // events being delivered, one inside another
bool FlushQueued = false; // a flush after the running code is on its way

} // namespace

void BeginEvent() {
  ++EventDepth;
}

void EndEvent() {
  if (--EventDepth == 0) FlushPictures();
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_flush() {
  FlushQueued = false;
  FlushPictures();
}

void FlushPictures() {
  for (TNativeControl *Picture : Pending()) Paint(*Picture);
  Pending().clear();
}

void ForgetPicture(TNativeControl &Picture) {
  Pending().erase(&Picture);
}

void NativePictureChanged(TNativeControl &Picture, const TBitmap &Bitmap, const TRect &Box) {
  Picture.Bitmap = &Bitmap;
  AddChange(Picture.Dirty, Box);
  Pending().insert(&Picture);
  if (EventDepth == 0 && !FlushQueued) {
    FlushQueued = true;
    clipdemo_dom_flush_soon();
  }
}

// The pointer over the picture at (X, Y) in CSS pixels of it, or held by it anywhere; and the
// pointer gone from it. Each its own event, apart from the presses.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_move(void *Image, unsigned Shift, double X,
                                                       double Y) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] { Picture->PointerMoved(Shift, PressPixel(X), PressPixel(Y)); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_leave(void *Image) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] { Picture->PointerLeft(); });
}

// A press of the left, right or middle button, a touch or a pen, at (X, Y) in CSS pixels of
// the picture, as the page reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_press(void *Image, int Button, unsigned Shift,
                                                        double X, double Y) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] {
    if (Picture->OnMouseDown)
      Picture->OnMouseDown(Picture, static_cast<TMouseButton>(Button), Shift, PressPixel(X),
                           PressPixel(Y));
  });
}
