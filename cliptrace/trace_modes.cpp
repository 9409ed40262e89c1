/*
 * Prints traces in the single-segment, --points and --segments modes. RunTraces picks the input,
 * RunLines turns each line into a segment, and Print traces that segment against O.Rect with
 * TraceClipSegment and writes it as JSON or as text.
 */
#include "cliptrace/modes.h"

#include "cliptrace/trace_json.h"
#include "trace/clip_trace.h"
#include "trace/point_lines.h"
#include "trace/text_io.h"
#include "trace/trace_format.h"
#include "trace/translation.h"

#include <memory>
#include <string>

namespace {

// JSON traces go one per line. Text traces are separated by one blank line, and First keeps that
// blank line off the top.
void Print(const TOptions &O, const TSegment &S, bool First, TOutput &Out) {
  const TClipTrace Trace = TraceClipSegment(S, O.Rect);
  if (O.Json) {
    Out << TraceJson(Trace) << "\n";
  } else {
    if (!First) Out << "\n";
    Out << TraceText(Trace);
  }
}

// --points and --segments: what came before a bad line stays printed.
std::optional<TBadInput> RunLines(const TOptions &O, TLineReader &Reader, TOutput &Out) {
  TPoint Last{0, 0}; // as the window starts
  bool First = true;
  std::string Line, Bad;
  while (!Out.Failed() && Reader.Next(Line)) {
    int32_t F[4];
    const bool Points = O.Mode == TMode::Points;
    // A false return with Bad empty skips the line. With Bad set, the run stops and reports the
    // reader's line number.
    if (!LineFigures(Line, F, Points ? 2 : 4, Points ? "X Y" : "X1 Y1 X2 Y2", Bad)) {
      if (!Bad.empty())
        return TBadInput{Format(Tr("line {0}: {1}"), {std::to_string(Reader.Number()), Bad})};
      continue;
    }
    // In --points mode each segment starts at the previous point and the first at (0, 0), so the
    // points 10 20 and then 30 40 give (0,0)-(10,20) and then (10,20)-(30,40).
    const TSegment S = Points ? TSegment{Last, {F[0], F[1]}} : TSegment{{F[0], F[1]}, {F[2], F[3]}};
    Print(O, S, First, Out);
    First = false;
    Last = S.P2;
  }
  // This is checked after the loop, so a problem the reader recorded is still returned after any
  // traces already written.
  if (!Reader.Problem().empty()) return TBadInput{Reader.Problem()};
  return std::nullopt;
}

} // namespace

std::optional<TBadInput> RunTraces(const TOptions &O, TByteSource &In, TOutput &Out) {
  if (O.Mode == TMode::Segment) {
    const int32_t *V = O.Segment;
    Print(O, {{V[0], V[1]}, {V[2], V[3]}}, true, Out);
    return std::nullopt;
  }
  std::unique_ptr<TByteSource> File;
  // With no FILE, or with "-", the input is In. File must outlive Reader, which reads through it.
  if (O.File && *O.File != "-") {
    std::string Problem;
    File = OpenFileSource(*O.File, Problem);
    if (!File) return TBadInput{Problem};
  }
  TLineReader Reader(File ? *File : In, &Out);
  return RunLines(O, Reader, Out);
}
