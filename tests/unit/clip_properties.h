// What every answer of ClipSegment must satisfy, written once for the unit tests and the fuzzer,
// so that their margins and checks cannot drift apart.
#pragma once

#include "geometry/types.h"

#include <string>

// Checks one answer: a true result lies inside R with its ends near the real segment, the
// exact geometry does not contradict the verdict where rounding cannot matter, and where the
// long double reference is exact the ends are its very figures. Returns what failed, or an
// empty string.
std::string ClipPropertyFailure(const TSegment &Source, const TRect &R, bool Visible,
                                const TSegment &Clipped);
