/*
 * Checks one answer of the clipping routine and returns a message for the first check that fails,
 * or an empty string. For a true verdict, both ends must lie inside R, each end must lie within
 * Margin of the real segment, and the segment must meet R grown by Margin. For a false verdict,
 * the segment must miss R shrunk by Margin. When every figure lies within plus or minus 2^20, the
 * verdict and the ends must also match ReferenceClip.
 */
#include "tests/unit/clip_properties.h"
#include "geometry/clipping.h"
#include "tests/unit/exact_oracle.h"

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// Each move rounds one coordinate by under a pixel and there are at most four.
constexpr int64_t Margin = 4;

// The range where the long double reference is exact, bounds included; outside it only the
// geometric checks apply.
bool WithinReference(int32_t V) {
  return V >= -(1 << 20) && V <= (1 << 20);
}

} // namespace

std::string ClipPropertyFailure(const TSegment &Source, const TRect &R, bool Visible,
                                const TSegment &Clipped) {
  const TSegment &S = Source, &Got = Clipped;
  constexpr int64_t M = Margin;
  if (Visible) {
    if ((OutCode(Got.P1, R) | OutCode(Got.P2, R)) != 0) return "a clipped end lies outside";
    for (const TPoint &P : {Got.P1, Got.P2})
      if (!SegmentMeetsBox(S, int64_t{P.X} - M, int64_t{P.Y} - M, int64_t{P.X} + M,
                           int64_t{P.Y} + M))
        return "a clipped end strays from the segment";
    // The box is grown by M, so a segment that misses a corner by under a pixel can still pass
    // when rounding gives it a true verdict.
    if (!SegmentMeetsBox(S, int64_t{R.Left} - M, int64_t{R.Top} - M, int64_t{R.Right} + M,
                         int64_t{R.Bottom} + M))
      return "visible, yet the segment keeps clear of the rectangle";
  } else if (SegmentMeetsBox(S, int64_t{R.Left} + M, int64_t{R.Top} + M, int64_t{R.Right} - M,
                             int64_t{R.Bottom} - M)) {
    // When R is less than 2M + 1 wide or tall, shrinking it inverts the box and SegmentMeetsBox
    // returns false, so small rectangles skip this check.
    return "not visible, yet the segment passes well inside the rectangle";
  }
  if (WithinReference(S.P1.X) && WithinReference(S.P1.Y) && WithinReference(S.P2.X) &&
      WithinReference(S.P2.Y) && WithinReference(R.Left) && WithinReference(R.Top) &&
      WithinReference(R.Right) && WithinReference(R.Bottom)) {
    TSegment Want;
    if (ReferenceClip(S, Want, R) != Visible) return "the verdict differs from the reference";
    if (Visible && !(Want == Got)) return "the ends differ from the reference's figures";
  }
  return "";
}
