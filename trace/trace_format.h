// One segment's trace as text for a student. Plain C++, no toolkit: the command line and any
// other front end print the same words and figures.
#pragma once

#include "geometry/clipping.h"
#include "trace/clip_trace.h"

#include <string>
#include <vector>

// "0011": bits 8, 4, 2, 1, that is bottom, right, top, left.
std::string CodeBinary(TRegionCode Code);

// "0011: left, top", or "0000: inside".
std::string CodeText(TRegionCode Code);

// The trace over several lines, each ending in a newline.
std::string TraceText(const TClipTrace &Trace);

// The same lines as the steps a student follows them in: the segment with both ends, each
// pass's block, then the verdict; passes + 2 strings that join into TraceText.
std::vector<std::string> TraceStepTexts(const TClipTrace &Trace);

// (X, Y), as the trace writes it.
std::string PointText(const TPoint &P);

// "left", "top", "right" or "bottom": the edge's fixed name, as scripts read it in every
// language.
const char *EdgeName(TEdge Edge);
