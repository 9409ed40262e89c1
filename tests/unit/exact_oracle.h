// Independent references for the clipping tests, by other methods than the routine's own.
#pragma once

#include "geometry/types.h"

#include <cstdint>

// Whether the real segment meets the closed box [L, R] x [T, B] (given in 64 bits, so it can be
// grown or shrunk past the int32 range): Liang-Barsky with exact rational comparisons.
bool SegmentMeetsBox(const TSegment &S, int64_t L, int64_t T, int64_t R, int64_t B);

// The rule's recurrence written over a table of edges with long double arithmetic; exact while
// coordinates stay within +-2^20 (products below 2^42, quotients closer to an integer than the
// error). Returns what ClipSegment must return, and the ends it must leave.
bool ReferenceClip(const TSegment &Source, TSegment &Clipped, const TRect &R);
