// The pointer's path for the drag benchmarks: P2 of (40, 360) to (530, 40), taken at its pixel
// and walked around it, in the area and beyond its top and right edges, so that the passes
// change in number as it goes and no move repeats the one before.
#pragma once

#include "geometry/types.h"

#include <cstddef>

inline constexpr TSegment DragSegment{{40, 360}, {530, 40}};

// The I-th pixel of the walk: x from 470 to 559, y from 10 to 109, a new pixel every move.
inline TPoint DragPathAt(size_t I) {
  return {470 + static_cast<int>(I * 7 % 90), 10 + static_cast<int>(I * 13 % 100)};
}

// One frame at 60 Hz, the figure each drag step is printed beside.
inline constexpr double FrameSeconds = 1.0 / 60;
