// One segment's clipping, recorded pass by pass as ClipSegment runs it.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"

#include <vector>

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
