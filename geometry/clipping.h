// Cohen-Sutherland clipping of a segment against a closed rectangle, in integers.
#pragma once

#include "geometry/types.h"

#include <cstdint>

// Which sides of a rectangle a point lies beyond; 0 means inside or on the border.
using TRegionCode = uint8_t;

inline constexpr TRegionCode rcLeft = 1;   // X < Left
inline constexpr TRegionCode rcTop = 2;    // Y < Top
inline constexpr TRegionCode rcRight = 4;  // X > Right
inline constexpr TRegionCode rcBottom = 8; // Y > Bottom

// Strict comparisons: the rectangle is closed on all four sides, Right and Bottom included.
inline TRegionCode OutCode(const TPoint &P, const TRect &R) {
  TRegionCode Code = 0;
  Code |= P.X < R.Left ? rcLeft : 0;
  Code |= P.Y < R.Top ? rcTop : 0;
  Code |= P.X > R.Right ? rcRight : 0;
  Code |= P.Y > R.Bottom ? rcBottom : 0;
  return Code;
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

// True when a part of Source counts as visible in R; Clipped then holds that part, both ends
// inside or on R, possibly in the reverse order of Source. On false Clipped is of no use.
//
// Each pass moves the outside end Clipped.P1 onto the line of the first edge (bits 1, 2, 4, 8)
// that it lies beyond; the other coordinate is P1 + dP * dEdge / dMajor with the quotient
// truncated toward zero, computed from the already rounded ends. The results are those of
// 32-bit arithmetic wherever its product does not overflow; beyond that the product is formed
// exactly, so any int32 input gives a defined result.
bool ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R);
