// Cohen-Sutherland clipping of a segment against a closed rectangle, in integers.
#pragma once

#include "geometry/types.h"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Which sides of a rectangle a point lies beyond; 0 means inside or on the border.
using TRegionCode = uint8_t;

inline constexpr TRegionCode rcLeft = 1;   // X < Left
inline constexpr TRegionCode rcTop = 2;    // Y < Top
inline constexpr TRegionCode rcRight = 4;  // X > Right
inline constexpr TRegionCode rcBottom = 8; // Y > Bottom

// Strict comparisons: the rectangle is closed on all four sides, Right and Bottom included.
// The four comparisons are made side by side and their results packed in bit order 1, 2, 4, 8;
// plain comparisons against a known rectangle tend to become jumps that random ends defeat.
inline TRegionCode OutCode(const TPoint &P, const TRect &R) {
#if defined(__SSE2__)
  const __m128i Low = _mm_set_epi32(P.Y, P.X, R.Top, R.Left);      // lanes 0..3: Left Top X Y
  const __m128i High = _mm_set_epi32(R.Bottom, R.Right, P.Y, P.X); // lanes 0..3: X Y Right Bottom
  return static_cast<TRegionCode>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(Low, High))));
#else
  return static_cast<TRegionCode>((P.X < R.Left) | (P.Y < R.Top) << 1 | (P.X > R.Right) << 2 |
                                  (P.Y > R.Bottom) << 3);
#endif
}

inline void SwapPoints(TPoint &A, TPoint &B) {
  const TPoint T = A;
  A = B;
  B = T;
}

inline void SwapCodes(TRegionCode &A, TRegionCode &B) {
  const TRegionCode T = A;
  A = B;
  B = T;
}

// The clipping passes for ends with codes C1 and C2 that are neither both 0 nor share a bit.
bool ClipSegmentPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2);

// True when a part of Source counts as visible in R; Clipped then holds that part, both ends
// inside or on R, possibly in the reverse order of Source. On false Clipped is of no use.
//
// Each pass moves the outside end Clipped.P1 onto the line of the first edge (bits 1, 2, 4, 8)
// that it lies beyond; the other coordinate is P1 + dP * dEdge / dMajor with the quotient
// truncated toward zero, computed from the already rounded ends. The results are those of
// 32-bit arithmetic wherever its product does not overflow; beyond that the product is formed
// exactly, so any int32 input gives a defined result.
// Segments wholly inside or plainly outside are decided here, inline, without a call.
inline bool ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  Clipped = Source;
  const TRegionCode C1 = OutCode(Source.P1, R), C2 = OutCode(Source.P2, R);
  if ((C1 | C2) == 0) return true;
  if ((C1 & C2) != 0) return false;
  return ClipSegmentPasses(Clipped, R, C1, C2);
}
