// geometry/clipping.h's ClipSegment with its observer calls taken out, line for line otherwise,
// its passes compiled apart as there: the benchmark beside ClipSegment shows what the unused
// observer costs. The benchmark checks at start that both give the same answers.
#pragma once

#include "geometry/clipping.h"

bool HooklessClipPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2);

inline bool HooklessClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  Clipped = Source;
  if (Inside(Source.P1, R) && Inside(Source.P2, R)) return true;
  const TRegionCode C1 = OutCode(Source.P1, R), C2 = OutCode(Source.P2, R);
  if ((C1 & C2) != 0) return false;
  return HooklessClipPasses(Clipped, R, C1, C2);
}
