// The earlier, tuned clipping routine, kept as a contender for the readable one in geometry/:
// region codes from SSE2 lane compares, mask exchanges and a count of trailing zeros to pick
// the edge, and 32-bit arithmetic for screen-sized figures. Same results, figure for figure.
#pragma once

#include "geometry/types.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using TTunedCode = uint8_t;

inline TTunedCode LaneOutCode(const TPoint &P, const TRect &R) {
#if defined(__SSE2__)
  const __m128i Low = _mm_set_epi32(P.Y, P.X, R.Top, R.Left);      // lanes 0..3: Left Top X Y
  const __m128i High = _mm_set_epi32(R.Bottom, R.Right, P.Y, P.X); // lanes 0..3: X Y Right Bottom
  return static_cast<TTunedCode>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(Low, High))));
#else
  return static_cast<TTunedCode>((P.X < R.Left) | (P.Y < R.Top) << 1 | (P.X > R.Right) << 2 |
                                 (P.Y > R.Bottom) << 3);
#endif
}

bool TunedPasses(TSegment &Clipped, const TRect &R, TTunedCode C1, TTunedCode C2);

inline bool TunedClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  Clipped = Source;
  const TTunedCode C1 = LaneOutCode(Source.P1, R), C2 = LaneOutCode(Source.P2, R);
  if ((C1 | C2) == 0) return true;
  if ((C1 & C2) != 0) return false;
  return TunedPasses(Clipped, R, C1, C2);
}
