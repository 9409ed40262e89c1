/*
 * Turns the findings of a checked program run into the report. RunText writes them as sentences
 * and RunJson as the "run" object, and both read the same TRunFindings, which is filled through
 * AddBadLine and OutcomeOf. The helpers in the unnamed namespace each render one piece: a
 * duration, a signal, an outcome, one segment's failure, or the bounded lines of standard error.
 * FailuresText folds alike failures of single-segment reruns into one line each. Every sentence
 * pattern passes through Tr before Format fills its numbered places.
 */
#include "cliptrace/run_report.h"

#include "cliptrace/answer_line.h"
#include "cliptrace/marking.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

// %g drops trailing zeros, so a limit of 10 reads "10" and 2.5 reads "2.5"; 32 bytes hold anything
// it prints for a double.
std::string SecondsText(double Seconds) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%g", Seconds);
  return Text;
}

// strsignal may return null, and then the number alone is shown; otherwise the number is followed
// by the system's description of the signal in parentheses.
std::string SignalName(int Signal) {
  const char *Name = strsignal(Signal);
  return Name ? Format("{0} ({1})", {std::to_string(Signal), Name}) : std::to_string(Signal);
}

// The names are the outcome strings listed under --help's rerun failures. NoAnswer breaks out to
// the final return, which also answers any value outside the enumerators.
const char *OutcomeName(TSegmentFailure::TOutcome Outcome) {
  switch (Outcome) {
  case TSegmentFailure::TOutcome::Crashed:
    return "crashed";
  case TSegmentFailure::TOutcome::Status:
    return "status";
  case TSegmentFailure::TOutcome::Hung:
    return "hung";
  case TSegmentFailure::TOutcome::OutputLimit:
    return "output_limit";
  case TSegmentFailure::TOutcome::NoAnswer:
    break;
  }
  return "no_answer";
}

// Code is read as a signal only for Crashed and as an exit status only for Status. Hung and
// OutputLimit take their limits from F. NoAnswer adds the first line that was no answer when one
// was recorded.
std::string FailureWhat(const TSegmentFailure &Failure, const TRunFindings &F) {
  switch (Failure.Outcome) {
  case TSegmentFailure::TOutcome::Crashed:
    return Format(Tr("it crashed, ended by signal {0}"), {SignalName(Failure.Code)});
  case TSegmentFailure::TOutcome::Status:
    return Format(Tr("it ended with status {0}, not 0"), {std::to_string(Failure.Code)});
  case TSegmentFailure::TOutcome::Hung:
    return Format(Tr("it hung, stopped at its time limit of {0} s"), {SecondsText(F.Timeout)});
  case TSegmentFailure::TOutcome::OutputLimit:
    return Format(Tr("it printed more than {0} bytes and was stopped"),
                  {std::to_string(F.OutputLimit)});
  case TSegmentFailure::TOutcome::NoAnswer:
    break;
  }
  return Failure.Problem.empty() ? std::string(Tr("it printed no answer"))
                                 : Format(Tr("it printed no answer: {0}"), {Failure.Problem});
}

// Index and Segment are left out, so failures on different segments can share a line. ErrorLine is
// compared, so two crashes by the same signal with different last error lines stay apart.
bool SameFailure(const TSegmentFailure &A, const TSegmentFailure &B) {
  return A.Outcome == B.Outcome && A.Code == B.Code && A.Problem == B.Problem &&
         A.ErrorLine == B.ErrorLine;
}

// The failures, those alike one after another in one line: "segments 3, 5 to 9 of the set".
std::string FailuresText(const TRunFindings &F) {
  // Only adjacent entries of Failures are grouped, so the same failure split by another prints
  // twice. Within a group, runs of consecutive indexes become ranges. Take alike 0-based indexes
  // 2, 4, 5, 6, 7, 8: K at 2 finds no successor and gives "3", and K at 4 runs Last up to 8 and
  // gives "5 to 9". Indexes print one higher because the set counts from 1.
  std::string Text;
  const auto &All = F.Failures;
  for (size_t I = 0; I < All.size();) {
    size_t End = I + 1;
    while (End < All.size() && SameFailure(All[I], All[End])) ++End;
    std::string Where;
    if (End == I + 1) {
      Where = SetSegmentText(All[I].Index, All[I].Segment);
    } else {
      std::string Numbers;
      for (size_t K = I; K < End;) {
        size_t Last = K;
        while (Last + 1 < End && All[Last + 1].Index == All[Last].Index + 1) ++Last;
        if (Last == K + 1) Last = K; // two in a row read better as "5, 6"
        const std::string From = std::to_string(All[K].Index + 1);
        Numbers +=
            (Numbers.empty() ? "" : ", ") +
            (Last == K ? From
                       : Format(Tr("{0} to {1}"), {From, std::to_string(All[Last].Index + 1)}));
        K = Last + 1;
      }
      Where = Format(Tr("segments {0} of the set"), {Numbers});
    }
    // The outcome and the error line come from the group's first member, which SameFailure makes
    // equal in both to every other member.
    Text += "  " + Format("{0}: {1}", {Where, FailureWhat(All[I], F)}) + "\n";
    if (!All[I].ErrorLine.empty())
      Text += "    " + Format(Tr("its standard error ends: {0}"), {All[I].ErrorLine}) + "\n";
    I = End;
  }
  return Text;
}

TJson FailureJson(const TSegmentFailure &Failure) {
  using TOutcome = TSegmentFailure::TOutcome;
  TJson Item = TJson::object();
  // number counts from 1, as in the text. signal and status are always present and are null unless
  // the outcome is Crashed or Status, so every item carries both keys; problem and stderr appear
  // only when non-empty.
  Item["number"] = Failure.Index + 1;
  Item["segment"] = SegmentJson(Failure.Segment);
  Item["outcome"] = OutcomeName(Failure.Outcome);
  Item["signal"] = Failure.Outcome == TOutcome::Crashed ? TJson(Failure.Code) : TJson(nullptr);
  Item["status"] = Failure.Outcome == TOutcome::Status ? TJson(Failure.Code) : TJson(nullptr);
  if (!Failure.Problem.empty()) Item["problem"] = Failure.Problem;
  if (!Failure.ErrorLine.empty()) Item["stderr"] = Failure.ErrorLine;
  return Item;
}

// The kept start of a standard error, escaped, at most MaxLines of its lines.
std::vector<std::string> ErrorLines(const std::string &Errors) {
  // The loop ends once Start reaches the end, so a trailing newline adds no empty last line, while
  // blank lines in between stay as empty entries. Each line is escaped with 300 as Escape's bound,
  // and lines past the fortieth are dropped even when Errors holds more.
  constexpr size_t MaxLines = 40;
  std::vector<std::string> Lines;
  for (size_t Start = 0; Start < Errors.size() && Lines.size() < MaxLines;) {
    size_t End = Errors.find('\n', Start);
    if (End == std::string::npos) End = Errors.size();
    Lines.push_back(Escape(std::string_view(Errors).substr(Start, End - Start), 300));
    Start = End + 1;
  }
  return Lines;
}

} // namespace

void TRunFindings::AddBadLine(long Line, std::string Problem) {
  // Every call is counted, but only the first MaxBadLines are kept, so BadLineCount can exceed
  // BadLines.size(); RunText reports the difference as further lines.
  ++BadLineCount;
  if (BadLines.size() < MaxBadLines) BadLines.emplace_back(Line, std::move(Problem));
}

bool TRunFindings::Clean() const {
  // Status is read only when Exited is true. Each condition tested here has its own sentence in
  // RunText.
  return !Run.TimedOut && !Run.OutputLimit && Run.Signal == 0 && !(Run.Exited && Run.Status != 0) &&
         BadLineCount == 0 && Missing == 0 && Extra == 0;
}

TSegmentFailure::TOutcome OutcomeOf(const TProgramRun &Run, int &Code) {
  // Code is cleared first, so Hung, OutputLimit and NoAnswer leave it 0. The tests go from time
  // limit to output limit to signal to status, so a run flagged TimedOut or OutputLimit is
  // reported as that even when Signal is also set.
  Code = 0;
  if (Run.TimedOut) return TSegmentFailure::TOutcome::Hung;
  if (Run.OutputLimit) return TSegmentFailure::TOutcome::OutputLimit;
  if (Run.Signal) {
    Code = Run.Signal;
    return TSegmentFailure::TOutcome::Crashed;
  }
  if (Run.Exited && Run.Status != 0) {
    Code = Run.Status;
    return TSegmentFailure::TOutcome::Status;
  }
  return TSegmentFailure::TOutcome::NoAnswer;
}

std::string LastErrorLine(const std::string &Errors) {
  // Trailing CR and LF are skipped first. For "a\nboom\n\n", End lands on the 'm' at 5 and Start
  // on the newline at 1, giving the slice from 2 of length 4, "boom". Text that is empty or only
  // newlines gives "". With no earlier newline, the slice starts at 0.
  const size_t End = Errors.find_last_not_of("\r\n");
  if (End == std::string::npos) return "";
  const size_t Start = Errors.rfind('\n', End);
  return Escape(
      std::string_view(Errors).substr(Start == std::string::npos ? 0 : Start + 1,
                                      End + 1 - (Start == std::string::npos ? 0 : Start + 1)),
      200);
}

TJson RunJson(const TRunFindings &F) {
  const TProgramRun &Run = F.Run;
  TJson Json = TJson::object();
  // status is null unless the program exited, and signal is null when it is 0, so a script can
  // tell an exit with status 0 from no exit at all.
  Json["status"] = Run.Exited ? TJson(Run.Status) : TJson(nullptr);
  Json["signal"] = Run.Signal ? TJson(Run.Signal) : TJson(nullptr);
  Json["timed_out"] = Run.TimedOut;
  Json["output_limit"] = Run.OutputLimit;
  // bad_lines holds at most MaxBadLines entries, while bad_line_count carries the full count.
  TJson Bad = TJson::array();
  for (const auto &[Line, Problem] : F.BadLines)
    Bad.push_back(TJson::object({{"line", Line}, {"problem", Problem}}));
  Json["bad_lines"] = std::move(Bad);
  Json["bad_line_count"] = F.BadLineCount;
  Json["missing"] = F.Missing;
  Json["extra"] = F.Extra;
  // Errors is only the kept start, so stderr_bytes may exceed its length. Both keys are left out
  // when the program wrote nothing to standard error.
  if (Run.ErrorCount > 0) {
    std::string Errors;
    for (const std::string &Line : ErrorLines(Run.Errors)) Errors += Line + "\n";
    Json["stderr"] = Errors;
    Json["stderr_bytes"] = Run.ErrorCount;
  }
  // The rerun object appears when any segment was run again or left out of that; failures then
  // lists every recorded failure, and the list may be empty.
  if (F.Rerun > 0 || F.NotRun > 0) {
    TJson Failures = TJson::array();
    for (const TSegmentFailure &Failure : F.Failures) Failures.push_back(FailureJson(Failure));
    Json["rerun"] = {{"segments", F.Rerun},
                     {"answered", F.RerunAnswered},
                     {"failures", std::move(Failures)},
                     {"not_run", F.NotRun}};
  }
  return Json;
}

std::string RunText(const TRunFindings &F) {
  const TProgramRun &Run = F.Run;
  std::string Text;
  // Each finding becomes one line of its own. The caller passes the pattern already translated
  // through Tr, and Format fills its places.
  const auto Line = [&Text](const char *Pattern, std::initializer_list<std::string_view> Args) {
    Text += Format(Pattern, Args) + "\n";
  };
  if (Run.TimedOut)
    Line(Tr("The program hung: it was stopped at its time limit of {0} s."),
         {SecondsText(F.Timeout)});
  if (Run.OutputLimit)
    Line(Tr("The program printed more than {0} bytes and was stopped."),
         {std::to_string(F.OutputLimit)});
  if (Run.Signal)
    Line(Tr("The program crashed: it was ended by signal {0}."), {SignalName(Run.Signal)});
  if (Run.Exited && Run.Status != 0)
    Line(Tr("The program ended with status {0}, not 0."), {std::to_string(Run.Status)});
  for (const auto &[Number, Problem] : F.BadLines)
    Line(Tr("Line {0} of its output: {1}"), {std::to_string(Number), Problem});
  // The count is cast to long so it compares with BadLineCount without mixing signed and unsigned;
  // 25 bad lines with 20 shown print "And 5 more".
  const long Shown = static_cast<long>(F.BadLines.size());
  if (F.BadLineCount > Shown)
    Line(Tr("And {0} more lines that are no answer."), {std::to_string(F.BadLineCount - Shown)});
  if (F.Missing > 0)
    Line(Tr("It gave no answer for {0} of the {1} segments."),
         {std::to_string(F.Missing), std::to_string(F.Segments)});
  if (F.Extra > 0)
    Line(Tr("It printed {0} answer lines beyond the set."), {std::to_string(F.Extra)});
  // The sentence ends with a colon only when failures follow. FailuresText returns an empty string
  // when there are none, so it is appended either way.
  if (F.Rerun > 0) {
    Line(
        F.Failures.empty()
            ? Tr("Run again alone on each of the {0} segments it left unanswered, it answered {1}.")
            : Tr("Run again alone on each of the {0} segments it left unanswered, it answered "
                 "{1}:"),
        {std::to_string(F.Rerun), std::to_string(F.RerunAnswered)});
    Text += FailuresText(F);
  }
  if (F.NotRun > 0)
    Line(Tr("{0} segments were not run again: {1}."), {std::to_string(F.NotRun), F.NotRunWhy});
  if (Run.ErrorCount > 0) {
    // The first pattern is used when Errors was cut short, for example 4096 of 9000 bytes. The
    // second pattern uses only {1}, the total, though Format is given both values.
    Line(Run.ErrorCount > Run.Errors.size() ? Tr("Its standard error, the first {0} of {1} bytes:")
                                            : Tr("Its standard error, {1} bytes:"),
         {std::to_string(Run.Errors.size()), std::to_string(Run.ErrorCount)});
    for (const std::string &L : ErrorLines(Run.Errors)) Text += "  | " + L + "\n";
  }
  return Text;
}
