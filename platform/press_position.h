// Where a press lands: the picture pixel under the pointer, from a position in fractions of a
// pixel, as every backend reports it.
#pragma once

#include <algorithm>
#include <cmath>

// The floor, so a press between device pixels on a dense screen lands on the pixel it is in.
// Real presses lie within a few screens of the picture; the bound keeps a handler's arithmetic
// around the point (X - 2, X + 2, differences) far from int overflow. Not a number is 0.
inline int PressPixel(double V) {
  if (std::isnan(V)) return 0;
  return static_cast<int>(std::clamp(std::floor(V), -1e9, 1e9));
}
