// One segment's trace as text for a student and as one line of JSON for a script. Plain C++,
// no toolkit: the command line and any other front end print the same words and figures.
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

// One JSON object on one line, without the newline.
std::string TraceJson(const TClipTrace &Trace);

// (X, Y) and [[X1,Y1],[X2,Y2]], as the trace writes them.
std::string PointText(const TPoint &P);
std::string SegmentJson(const TSegment &S);
