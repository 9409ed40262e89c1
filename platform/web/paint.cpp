#include "platform/web/paint.h"
#include "platform/bitmap.h"
#include "platform/web/dom.h"
#include "platform/web/web_native.h"

#include <algorithm>
#include <cstdint>

namespace {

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

} // namespace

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

void PaintChanges(TNativeControl &Picture) {
  if (const TBitmap *Bitmap = Picture.Bitmap)
    for (const TRect &Box : Picture.Dirty)
      if (!IsEmpty(Box)) PaintBox(Picture, *Bitmap, Box);
  Picture.Dirty.clear();
}
