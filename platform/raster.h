// Rasterisers over a 32-bit frame buffer. Each sets only pixels inside the buffer, takes
// coordinates over the whole int32 range, costs in proportion to the pixels it can set inside
// (never to a shape's full size), and returns the box of what it changed.
#pragma once

#include "geometry/types.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Pixels are 0xAARRGGBB words, Stride words apart from row to row.
struct TFrameBuffer {
  uint32_t *Bits = nullptr;
  int Width = 0;
  int Height = 0;
  ptrdiff_t Stride = 0;

  uint32_t Get(int X, int Y) const { return Bits[Y * Stride + X]; }
  void Set(int X, int Y, uint32_t Color) { Bits[Y * Stride + X] = Color; }
};

// Changed pixels: columns Left .. Right - 1, rows Top .. Bottom - 1; empty when Left >= Right.
using TDirtyBox = TRect;
bool IsEmpty(const TDirtyBox &Box);
TDirtyBox Union(const TDirtyBox &A, const TDirtyBox &B);

// How a one-pixel outline is painted: in Pen, or dotted, alternating Pen and Gap.
struct TStroke {
  uint32_t Pen = 0;
  bool Dotted = false;
  uint32_t Gap = 0;
};

// Columns R.Left .. R.Right - 1, rows R.Top .. R.Bottom - 1; nothing when either is empty.
TDirtyBox FillBox(TFrameBuffer &Fb, const TRect &R, uint32_t Color);

// The outline on columns Left and Right - 1 and rows Top and Bottom - 1 of the normalised box,
// filled inside with Fill. A dotted outline sets pen pixels where X + Y is even.
TDirtyBox FrameBox(TFrameBuffer &Fb, TRect R, const TStroke &Stroke, uint32_t Fill);

// Bresenham from (X0, Y0) toward (X1, Y1), leaving out (X1, Y1) itself; ties on the minor axis
// stay on the start's side. Dotted: pen on even steps from (X0, Y0), Gap on odd ones, so the
// pattern is the same whether or not the line is cut at the buffer's border.
TDirtyBox DrawLine(TFrameBuffer &Fb, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                   const TStroke &Stroke);

// The change of the same DrawLine as thin boxes along it: the bounding boxes of its successive
// runs of pixels, from its start on, each run as long as keeps its box near BoxArea pixels (a
// whole line whose box is smaller is one run), each passed to Report in turn. Together they
// hold every pixel the line sets, so a long diagonal's change is a chain of small boxes rather
// than its bounding box, and a short or flat line costs one box.
void LineChange(const TFrameBuffer &Fb, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                int64_t BoxArea, const std::function<void(const TDirtyBox &)> &Report);

// The ellipse inscribed in the normalised box, never a pixel outside columns Left .. Right - 1
// and rows Top .. Bottom - 1: the pixels whose centres lie inside or on the ellipse through
// the box's edges. Its outline (pixels with a 4-neighbour outside the shape) is stroked, the
// rest filled with Fill; a dotted outline sets pen pixels where X + Y is even.
TDirtyBox DrawEllipse(TFrameBuffer &Fb, TRect Box, const TStroke &Stroke, uint32_t Fill);
