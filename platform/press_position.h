// Which picture pixel a device pixel shows on a screen scaled by any factor. A press enters the
// pixel that its device pixel shows, and the picture is drawn by the same rule, so what is under
// the pointer is what is entered, at the edges too.
#pragma once

#include <algorithm>
#include <cmath>

// Device pixel Device (counted from the window's corner) shows the picture pixel whose logical
// square holds the device pixel's centre; Origin is the picture's logical place in the window.
// A centre on the line between two pixels goes to the one before, as the toolkit rounds a
// widget's edges there (at 1.5 the picture at 8 ends on device pixel 613, centre 409.0).
// Bounded to +-10^9, like every entered coordinate.
inline int PicturePixelAt(double Device, double Scale, double Origin) {
  const double Logical = std::ceil((Device + 0.5) / Scale) - 1 - Origin;
  return static_cast<int>(std::clamp(Logical, -1e9, 1e9));
}

// The device pixel a position in logical units lies on, when the system reports whole device
// pixels and the toolkit has divided them by Scale.
inline double DevicePixelOf(double Logical, double Scale) {
  return std::round(std::clamp(Logical, -1e12, 1e12) * Scale);
}

// The picture pixel a position in fractions of a logical pixel lies on, for a system that
// reports such positions (the browser's CSS pixels): the floor, so a press between device
// pixels lands on the pixel it is in. Bounded to +-10^9 like every entered coordinate; not a
// number is 0.
inline int PressPixel(double Logical) {
  if (std::isnan(Logical)) return 0;
  return static_cast<int>(std::clamp(std::floor(Logical), -1e9, 1e9));
}
