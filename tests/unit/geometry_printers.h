// How the tests print points and segments in their failure messages.
#pragma once

#include "geometry/types.h"

#include <ostream>

inline std::ostream &operator<<(std::ostream &Os, const TPoint &P) {
  return Os << '(' << P.X << ", " << P.Y << ')';
}
inline std::ostream &operator<<(std::ostream &Os, const TSegment &S) {
  return Os << S.P1 << "-" << S.P2;
}
inline std::ostream &operator<<(std::ostream &Os, const TRect &R) {
  return Os << "rect " << R.Left << ' ' << R.Top << ' ' << R.Right << ' ' << R.Bottom;
}
