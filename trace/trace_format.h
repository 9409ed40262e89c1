// One segment's trace as text for a student. Plain C++, no toolkit: the command line and any
// other front end print the same words and figures.
#pragma once

#include "geometry/clipping.h"
#include "trace/clip_trace.h"

#include <cstdint>
#include <string>
#include <vector>

// "0011": bits 8, 4, 2, 1, that is bottom, right, top, left.
std::string CodeBinary(TRegionCode Code);

// "0011: left, top", or "0000: inside".
std::string CodeText(TRegionCode Code);

// The trace over several lines, each ending in a newline.
std::string TraceText(const TClipTrace &Trace);

// The trace's lines cut where the method's actions begin: the ends' codes; the first test; for
// each pass the exchange (when there is one), the move with its rule and figures, and P1's new
// code; the verdict. In order they are the whole of TraceText.
enum class TTraceBlockKind : uint8_t { Codes, Test, Exchange, Move, Recompute, Verdict };
struct TTraceBlock {
  TTraceBlockKind Kind;
  int Pass; // from 1 for Exchange, Move and Recompute; the passes run for Verdict; else 0
  std::string Text;
};
std::vector<TTraceBlock> TraceBlocks(const TClipTrace &Trace);

// Only the blocks' texts.
std::vector<std::string> TraceStepTexts(const TClipTrace &Trace);

// (X, Y), as the trace writes it.
std::string PointText(const TPoint &P);

// "left", "top", "right" or "bottom": the edge's fixed name, as scripts read it in every
// language.
const char *EdgeName(TEdge Edge);
