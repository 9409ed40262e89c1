// A faulty clipper's passes (clip_variants.h) recorded as it runs them: its codes, its first
// test, and for every pass the exchange, the edge and where the moved end lands. The practice
// names the faults behind a student's figure at any step with it, not only behind a verdict.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"
#include "trace/clip_variants.h"

#include <cstdint>
#include <vector>

// The first test of the two codes: both 0000, a bit in common, or passes needed.
enum class TFirstTest : uint8_t { Visible, Invisible, Passes };

TFirstTest FirstTest(TRegionCode C1, TRegionCode C2);

struct TVariantPass {
  bool Exchanged = false; // the ends exchanged before the move
  bool MovedP2 = false;   // P2 moved where it stood, as a clipper that does not exchange does
  TEdge Edge = TEdge::Left;
  TPoint Moved;              // where the moved end landed
  TRegionCode MovedCode = 0; // its code in the variant's area
};

struct TVariantTrace {
  TRect Area; // what the variant clips against: one column and one row less with open edges
  TRegionCode C1 = 0, C2 = 0;
  TFirstTest Test = TFirstTest::Visible;
  std::vector<TVariantPass> Passes;
  TAnswer Answer; // the same as AnswerWithRules gives
};

// ClipWithRules's loop, pass for pass, with each pass recorded.
TVariantTrace TraceWithRules(const TSegment &Source, const TRect &Area, const TClipRules &Rules);
