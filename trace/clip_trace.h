// One segment's clipping, recorded pass by pass as ClipSegment runs it.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"

#include <vector>

// The window's visible area: its 569 x 401 picture shrunk by 50 pixels on every side.
inline constexpr TRect WindowVisibleArea{50, 50, 519, 351};

struct TClipTrace {
  TSegment Source;
  TRect Rect;
  TRegionCode C1 = 0, C2 = 0; // of Source's ends, before any pass
  std::vector<TClipPass> Passes;
  bool Visible = false;
  TSegment Clipped; // the ends as ClipSegment leaves them; of no use when not visible
};

// Runs ClipSegment itself with an observer, so the record holds the window's own figures.
TClipTrace TraceClipSegment(const TSegment &Source, const TRect &R);
