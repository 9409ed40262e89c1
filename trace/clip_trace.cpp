#include "trace/clip_trace.h"

namespace {

class TRecorder {
public:
  explicit TRecorder(TClipTrace &Trace) : FTrace(Trace) {}
  void Pass(const TClipPass &P) { FTrace.Passes.push_back(P); }
  void Verdict(bool Visible, const TSegment &Clipped) {
    FTrace.Visible = Visible;
    FTrace.Clipped = Clipped;
  }

private:
  TClipTrace &FTrace;
};

} // namespace

TClipTrace TraceClipSegment(const TSegment &Source, const TRect &R) {
  TClipTrace Trace;
  Trace.Source = Source;
  Trace.Rect = R;
  Trace.C1 = OutCode(Source.P1, R);
  Trace.C2 = OutCode(Source.P2, R);
  TRecorder Recorder(Trace);
  TSegment Clipped;
  const bool Visible = ClipSegment(Source, Clipped, R, Recorder);
  // The verdict the observer heard is the one returned; keep the return value authoritative.
  Trace.Visible = Visible;
  Trace.Clipped = Clipped;
  return Trace;
}
