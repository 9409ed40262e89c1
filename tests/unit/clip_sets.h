// Segments and rectangles to check the clipping over: random ones at every scale of the int32
// range, and the extremes, each set the same on every run.
#pragma once

#include "geometry/types.h"

#include <vector>

struct TClipCase {
  TSegment Source;
  TRect Rect;
};

inline constexpr TRect VisibleArea{50, 50, 519, 351}; // the window's

// Ends and rectangles of spans 2^0 to 2^31, some ends anywhere in the int32 range; two cases
// in three use the window's visible area.
std::vector<TClipCase> RandomClipCases(int Count);

// Ends at the int32 extremes, at 0 and on and beside the visible area's edges, against the
// visible area, the widest rectangle, a one-pixel one and an inverted one.
std::vector<TClipCase> ExtremeClipCases();
