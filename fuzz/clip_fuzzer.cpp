// Any segment and rectangle: no undefined behaviour, a true result inside the rectangle with
// its ends near the real segment, answers the exact geometry does not contradict, and, where
// the long double reference is exact, the very figures of the rule.
#include "fuzz/fuzz_input.h"
#include "geometry/clipping.h"
#include "tests/unit/exact_oracle.h"

#include <cstdlib>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  TFuzzInput In(Data, Size);
  const TSegment S{{In.Coordinate(), In.Coordinate()}, {In.Coordinate(), In.Coordinate()}};
  TRect R{50, 50, 519, 351};
  if (In.Take<uint8_t>() & 1)
    R = {In.Coordinate(), In.Coordinate(), In.Coordinate(), In.Coordinate()};

  TSegment Got;
  const bool Visible = ClipSegment(S, Got, R);
  constexpr int64_t M = 4; // at most four moves, each rounding by under a pixel
  if (Visible) {
    if (OutCode(Got.P1, R) | OutCode(Got.P2, R)) std::abort();
    for (const TPoint &P : {Got.P1, Got.P2})
      if (!SegmentMeetsBox(S, int64_t{P.X} - M, int64_t{P.Y} - M, int64_t{P.X} + M,
                           int64_t{P.Y} + M))
        std::abort();
  }
  if (Visible && !SegmentMeetsBox(S, int64_t{R.Left} - M, int64_t{R.Top} - M, int64_t{R.Right} + M,
                                  int64_t{R.Bottom} + M))
    std::abort();
  if (!Visible && SegmentMeetsBox(S, int64_t{R.Left} + M, int64_t{R.Top} + M, int64_t{R.Right} - M,
                                  int64_t{R.Bottom} - M))
    std::abort();

  const auto Small = [](int32_t V) { return V >= -(1 << 20) && V <= (1 << 20); };
  if (Small(S.P1.X) && Small(S.P1.Y) && Small(S.P2.X) && Small(S.P2.Y) && Small(R.Left) &&
      Small(R.Top) && Small(R.Right) && Small(R.Bottom)) {
    TSegment Want;
    if (ReferenceClip(S, Want, R) != Visible || (Visible && !(Want == Got))) std::abort();
  }
  return 0;
}
