/*
 * Marks a student's program by first running it on the whole set. TSetInput feeds the segments as
 * the program reads them, and a shared TAnswerMatcher and TMarking tie each output line to a
 * segment. The segments the matcher still holds open are then run one at a time with TSegmentRun,
 * and each answer is marked as alone. These reruns stop once the limits on reruns, hangs or
 * failures in a row are reached. The counts go into Marks, and TMarking writes the head, then the
 * run's findings, then the end.
 */
#include "cliptrace/program_check.h"

#include "cliptrace/answer_matcher.h"
#include "cliptrace/json_out.h"
#include "cliptrace/marking.h"
#include "cliptrace/run_program.h"
#include "cliptrace/run_report.h"
#include "trace/clip_trace.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <algorithm>
#include <cstring>

namespace {

std::string LongLine() {
  return Format(Tr("the line is longer than {0} bytes"),
                {std::to_string(TLineReader::MaxLineBytes)});
}

// The set's segments, one "X1 Y1 X2 Y2" a line, made as the program takes them in.
class TSetInput {
public:
  // From and To are a half-open range of indices into Set: the program gets segments From to To-1,
  // and then the end of its input.
  TSetInput(const std::vector<TExamSegment> &Set, size_t From, size_t To)
      : FSet(Set), FNext(From), FEnd(To) {}
  size_t Read(char *Buffer, size_t Size) {
    size_t Given = 0;
    for (;;) {
      if (FAt == FLine.size()) {
        // Returning fewer bytes than Size, down to 0, marks the end; RunProgram closes the
        // program's input when it gets 0.
        if (FNext == FEnd) return Given;
        // A line is made only when the previous one is used up, so the set's text never sits in
        // memory all at once.
        FLine = AnswerText({true, FSet[FNext++].Segment}) + "\n";
        FAt = 0;
      }
      // A line longer than the room left is handed out over several reads, with FAt keeping the
      // place: a 20-byte line with 8 bytes of room gives 8 now and 12 on the next Read.
      const size_t Take = std::min(Size - Given, FLine.size() - FAt);
      std::memcpy(Buffer + Given, FLine.data() + FAt, Take);
      FAt += Take;
      Given += Take;
      if (Given == Size) return Given;
    }
  }

private:
  const std::vector<TExamSegment> &FSet;
  size_t FNext, FEnd;
  std::string FLine;
  size_t FAt = 0;
};

// The run on the whole set: each output line tied to its segment as it comes.
class TWholeRun final : public TProgramIo {
public:
  TWholeRun(const std::vector<TExamSegment> &Set, TAnswerMatcher &Matcher, TMarking &Marking,
            TRunFindings &Findings)
      : FInput(Set, 0, Set.size()), FSet(Set), FMatcher(Matcher), FMarking(Marking),
        FFindings(Findings) {}
  size_t Input(char *Buffer, size_t Size) override { return FInput.Read(Buffer, Size); }
  void Line(std::string_view Line, bool TooLong) override {
    // FNumber counts every line, blank, bad or too long, so the reported numbers match the
    // output's own lines.
    ++FNumber;
    if (TooLong) {
      FFindings.AddBadLine(FNumber, LongLine());
      return;
    }
    TSubmitted Got;
    std::string Problem;
    const TLineKind Kind = ParseAnswerLine(Line, Got, Problem, true);
    if (Kind == TLineKind::Blank) return;
    if (Kind == TLineKind::Bad) {
      FFindings.AddBadLine(FNumber, Problem);
      return;
    }
    const size_t Expected = FMatcher.Next();
    const size_t Index = Got.Bare ? FMatcher.Bare() : FMatcher.Restated(Got.Segment);
    // Index is None when the matcher ties the line to no segment.
    if (Index != TAnswerMatcher::None) {
      FMarking.Answer(FNumber, Got, Index);
    } else if (Expected == FSet.size() || FMatcher.InSet(Got.Segment)) {
      ++FFindings.Extra;
    } else {
      // A segment of its own: taken for the answer to the one expected, wrongly copied.
      FFindings.AddBadLine(FNumber,
                           Format(Tr("answers {0}, but segment {1} of the set is {2}"),
                                  {AnswerText({true, Got.Segment}), std::to_string(Expected + 1),
                                   AnswerText({true, FSet[Expected].Segment})}));
      FMatcher.TakenByNotAnswer();
    }
  }

private:
  TSetInput FInput;
  const std::vector<TExamSegment> &FSet;
  TAnswerMatcher &FMatcher;
  TMarking &FMarking;
  TRunFindings &FFindings;
  long FNumber = 0;
};

// A run on one segment alone: its first answer to that segment is kept.
class TSegmentRun final : public TProgramIo {
public:
  TSegmentRun(const std::vector<TExamSegment> &Set, size_t Index)
      : FInput(Set, Index, Index + 1), FSegment(Set[Index].Segment) {}
  size_t Input(char *Buffer, size_t Size) override { return FInput.Read(Buffer, Size); }
  void Line(std::string_view Line, bool TooLong) override {
    ++FNumber;
    // Only the first answer counts; later lines are still numbered but are ignored.
    if (Answered) return;
    std::string Problem;
    if (TooLong) {
      Problem = LongLine();
    } else {
      TSubmitted Got;
      const TLineKind Kind = ParseAnswerLine(Line, Got, Problem, true);
      if (Kind == TLineKind::Blank) return;
      // A bare answer, or one that restates the given segment, is the segment's answer; a
      // restatement of any other segment becomes the problem below.
      if (Kind == TLineKind::Answer && (Got.Bare || Got.Segment == FSegment)) {
        Answered = true;
        Answer = Got;
        AnswerLine = FNumber;
        return;
      }
      if (Kind == TLineKind::Answer)
        Problem = Format(Tr("answers {0}, but it was given {1}"),
                         {AnswerText({true, Got.Segment}), AnswerText({true, FSegment})});
    }
    // Only the first problem is kept, for the report on a segment that was left unanswered.
    if (FirstProblem.empty()) FirstProblem = Problem;
  }

  bool Answered = false;
  TSubmitted Answer;
  long AnswerLine = 0;
  std::string FirstProblem;

private:
  TSetInput FInput;
  TSegment FSegment;
  long FNumber = 0;
};

} // namespace

std::optional<std::string> CheckProgram(const TProgramCheck &Check,
                                        const std::vector<TExamSegment> &Set, TOutput &Out,
                                        TStudentMarks &Marks) {
  // The output's problems go into the JSON as they are, so there they stay in English.
  const TEnglishOnly ForPrograms(Check.Json);
  TRunFindings F;
  F.Timeout = Check.Timeout;
  // The output allowance grows with the set: 100 segments give 65536 + 204800 = 270336 bytes.
  F.OutputLimit = 65536 + 2048 * Set.size();
  F.Segments = static_cast<long>(Set.size());
  TAnswerMatcher Matcher(Set);
  TMarking Marking(&Set, Check.Json, Marks);
  TProgramLimits Limits;
  Limits.Seconds = Check.Timeout;
  Limits.OutputBytes = F.OutputLimit;
  {
    TWholeRun Io(Set, Matcher, Marking, F);
    F.Run = RunProgram(Check.Command, Check.Dir, Io, Limits);
  }
  // A program that never started gets no report; the caller gets the message instead.
  if (!F.Run.StartProblem.empty()) return F.Run.StartProblem;
  // Segments still open after the whole run are the ones it left unanswered, and a count above
  // zero starts the reruns.
  F.Missing = static_cast<long>(Matcher.CountOf(TAnswerMatcher::TState::Open));
  Marks.NotAnswers = F.BadLineCount;
  Marks.Extra = F.Extra;
  Marks.RunFailed = !F.Clean();

  // Each segment left unanswered, alone, in its order.
  long Hangs = 0, InARow = 0;
  // Each rerun feeds a single segment, so it gets the allowance of a set of one.
  Limits.OutputBytes = 65536 + 2048;
  for (size_t I = 0; I < Set.size() && F.Missing > 0 && !F.Run.Interrupted; ++I) {
    if (Matcher.State(I) != TAnswerMatcher::TState::Open) continue;
    // Once a limit is reached, the remaining open segments are not run but are still visited, so
    // NotRun counts each of them.
    if (F.Rerun == MaxReruns || Hangs == MaxRerunHangs || InARow == MaxRerunFailuresInARow) {
      ++F.NotRun;
      continue;
    }
    TSegmentRun Io(Set, I);
    const TProgramRun Run = RunProgram(Check.Command, Check.Dir, Io, Limits);
    // An interrupt ends the reruns and marks the whole check as interrupted, which suppresses the
    // report below.
    if (Run.Interrupted) {
      F.Run.Interrupted = Run.Interrupted;
      break;
    }
    ++F.Rerun;
    if (Io.Answered) {
      ++F.RerunAnswered;
      Matcher.SetState(I, TAnswerMatcher::TState::Answered);
      Marking.Answer(Io.AnswerLine, Io.Answer, I, true);
    }
    TSegmentFailure Failure;
    Failure.Outcome = OutcomeOf(Run, Failure.Code);
    // Only the outcome NoAnswer together with an answer counts as a success and resets InARow. An
    // answer followed by a crash is still recorded as a failure and counts toward InARow.
    if (Failure.Outcome == TSegmentFailure::TOutcome::NoAnswer && Io.Answered) {
      InARow = 0;
      continue;
    }
    ++InARow;
    Failure.Index = I;
    Failure.Segment = Set[I].Segment;
    // The parse problem is reported only when no answer came; otherwise the run's own outcome
    // explains the failure.
    Failure.Problem = Io.Answered ? "" : Io.FirstProblem;
    Failure.ErrorLine = LastErrorLine(Run.Errors);
    // Hangs limits the reruns, while Marks.Hangs is the student's count for the class's table.
    if (Failure.Outcome == TSegmentFailure::TOutcome::Hung) ++Hangs;
    if (Failure.Outcome == TSegmentFailure::TOutcome::Hung) ++Marks.Hangs;
    if (Failure.Outcome == TSegmentFailure::TOutcome::Crashed ||
        Failure.Outcome == TSegmentFailure::TOutcome::Status)
      ++Marks.Crashes;
    F.Failures.push_back(std::move(Failure));
  }
  // The reason names the limit that was reached. Hangs are tested first, so when two limits are
  // reached on the same run, the hangs are named.
  if (F.NotRun > 0)
    F.NotRunWhy = Hangs == MaxRerunHangs
                      ? Format(Tr("it had hung on {0} of them"), {std::to_string(Hangs)})
                  : InARow == MaxRerunFailuresInARow
                      ? Format(Tr("{0} runs in a row had failed"), {std::to_string(InARow)})
                      : Format(Tr("{0} had been run"), {std::to_string(MaxReruns)});
  // A failure of the whole run that no segment's run names counts once.
  int Code = 0;
  const auto Whole = OutcomeOf(F.Run, Code);
  if (Marks.Crashes == 0 &&
      (Whole == TSegmentFailure::TOutcome::Crashed || Whole == TSegmentFailure::TOutcome::Status))
    Marks.Crashes = 1;
  if (Marks.Hangs == 0 && Whole == TSegmentFailure::TOutcome::Hung) Marks.Hangs = 1;
  // This is taken after the reruns, so it counts only the segments that neither kind of run
  // answered.
  Marks.Unanswered = static_cast<long>(Matcher.CountOf(TAnswerMatcher::TState::Open));
  // Interrupted: no report of a check cut short; cliptrace says so and ends.
  if (F.Run.Interrupted) return std::nullopt;

  Marking.WriteHead(Out);
  if (Check.Json) {
    // In JSON, the findings become a "run" key inside the object that WriteHead opened and
    // WriteEnd closes; in text they follow a blank line, and are left out when empty.
    Out << "," << JsonKey("run") << JsonText(RunJson(F));
  } else {
    const std::string Text = RunText(F);
    if (!Text.empty()) Out << "\n" << Text;
  }
  Marking.WriteEnd(Out);
  return std::nullopt;
}
