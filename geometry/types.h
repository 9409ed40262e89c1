// Plain integer records shared by the clipping routine and the window.
// Pixels of the drawing area: the origin is the top-left pixel, y grows downward.
#pragma once

#include <cstdint>

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint &, const TPoint &) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend bool operator==(const TRect &, const TRect &) = default;
};

struct TSegment {
  TPoint P1;
  TPoint P2;
  friend bool operator==(const TSegment &, const TSegment &) = default;
};
