// The picture pixel a press lands on, from the position the browser reports in fractions of a
// CSS pixel: the floor, so a press between device pixels lands on the pixel it is in, and the
// canvas, scaled without smoothing, shows that pixel under the pointer. Bounded to +-10^9 like
// every entered coordinate; not a number is 0.
#pragma once

#include <algorithm>
#include <cmath>

inline int PressPixel(double Logical) {
  if (std::isnan(Logical)) return 0;
  return static_cast<int>(std::clamp(std::floor(Logical), -1e9, 1e9));
}
