/*
 * Runs cliptrace for given arguments and streams. --help and --version are answered before any
 * parsing. ParseArgs then fills the options, and RunMode picks the mode. The exit status is chosen
 * in a fixed order: an interruption first, then a failed write, then bad input, and last whether
 * every answer was right.
 */
#include "cliptrace/cli.h"

#include "cliptrace/child_guard.h"
#include "cliptrace/modes.h"
#include "cliptrace/options.h"
#include "cliptrace/usage.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A check of a class, of a program or of an answer file. The trace modes fall through to
// RunTraces, and only the check modes set AllRight.
std::optional<TBadInput> RunMode(const TOptions &O, TByteSource &In, TOutput &Out, bool &AllRight) {
  switch (O.Mode) {
  case TMode::Exam:
    return RunExam(O, Out);
  case TMode::Check:
    if (O.Class) return RunClass(O, Out, AllRight);
    return O.Run ? RunCheckProgram(O, Out, AllRight) : RunCheckFile(O, In, Out, AllRight);
  case TMode::Segment:
  case TMode::Points:
  case TMode::Segments:
    break;
  }
  return RunTraces(O, In, Out);
}

} // namespace

int RunClipTrace(const std::vector<std::string> &Args, TByteSource &In, TByteSink &Out,
                 std::ostream &Err) {
  TOutput Output(Out);
  // A failed write ends the work at once with status 1; a broken pipe ends it quietly.
  const auto Finish = [&](int Status) {
    if (Output.Flush()) return Status;
    if (auto Message = WriteFailureMessage(Output.Error()))
      Err << "cliptrace: " << *Message << "\n";
    return 1;
  };
  // The scan stops at "--", so a "--help" after it is left as an operand. Whichever of --help and
  // --version comes first wins.
  for (const std::string &A : Args) {
    if (A == "--") break;
    if (A == "--help" || A == "-h") {
      Output << Usage();
      return Finish(0);
    }
    if (A == "--version") {
      Output << "cliptrace " << CLIPDEMO_VERSION << "\n";
      return Finish(0);
    }
  }
  TOptions O;
  std::optional<TBadInput> Bad = ParseArgs(Args, O);
  bool AllRight = true;
  if (!Bad) Bad = RunMode(O, In, Output, AllRight);
  // An interruption overrides every other outcome with 128 plus the signal: SIGINT (2) gives 130.
  if (const int Signal = LastInterruption()) {
    Output.Flush();
    Err << "cliptrace: "
        << Format(Tr("interrupted by signal {0}; every program the check started has been ended"),
                  {std::to_string(Signal)})
        << "\n";
    return 128 + Signal;
  }
  // A failed write outranks bad input, giving status 1 without the bad-input message.
  if (Output.Failed() || !Output.Flush()) return Finish(1);
  if (Bad) {
    Err << "cliptrace: " << Bad->Message << "\n";
    return 2;
  }
  return AllRight ? 0 : 1;
}

int RunClipTrace(const std::vector<std::string> &Args, std::istream &In, std::ostream &Out,
                 std::ostream &Err) {
  TStreamSource Source(In);
  TStreamSink Sink(Out);
  return RunClipTrace(Args, Source, Sink, Err);
}
