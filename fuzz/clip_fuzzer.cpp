// Any segment and rectangle: no undefined behaviour, the properties the unit tests check over
// their sets, and a trace whose verdict and ends are ClipSegment's, with its text and JSON
// formed at any figures.
#include "cliptrace/trace_json.h"
#include "fuzz/fuzz_input.h"
#include "geometry/clipping.h"
#include "tests/unit/clip_properties.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  TFuzzInput In(Data, Size);
  const TSegment S{{In.Coordinate(), In.Coordinate()}, {In.Coordinate(), In.Coordinate()}};
  TRect R{50, 50, 519, 351};
  if (In.Take<uint8_t>() & 1)
    R = {In.Coordinate(), In.Coordinate(), In.Coordinate(), In.Coordinate()};

  TSegment Got;
  const bool Visible = ClipSegment(S, Got, R);
  const std::string Failure = ClipPropertyFailure(S, R, Visible, Got);
  if (!Failure.empty()) {
    std::fprintf(stderr, "(%d, %d)-(%d, %d) in %d %d %d %d: %s\n", S.P1.X, S.P1.Y, S.P2.X, S.P2.Y,
                 R.Left, R.Top, R.Right, R.Bottom, Failure.c_str());
    std::abort();
  }

  const TClipTrace Trace = TraceClipSegment(S, R);
  if (Trace.Visible != Visible || (Visible && !(Trace.Clipped == Got))) std::abort();
  if (TraceText(Trace).empty() || TraceJson(Trace).empty()) std::abort();
  return 0;
}
