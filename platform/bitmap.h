// A 32-bit picture in memory, 0xFFRRGGBB pixels, rows packed one after another.
#pragma once

#include "platform/raster.h"

#include <cstdint>
#include <vector>

class TBitmap {
public:
  TBitmap(int Width, int Height);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  uint32_t Pixel(int X, int Y) const { return FBits[static_cast<size_t>(Y) * FWidth + X]; }
  TFrameBuffer Frame() { return {FBits.data(), FWidth, FHeight, FWidth}; }
  const uint32_t *Bits() const { return FBits.data(); }

private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<uint32_t> FBits;
};
