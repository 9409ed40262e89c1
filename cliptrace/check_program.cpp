/*
 * Checks a student's program against a set made from the options' seed and count. The guard, alive
 * for the whole call, ends the program's leftover processes on return. AllRight is set only when
 * the check reports no problem.
 */
#include "cliptrace/modes.h"

#include "cliptrace/child_guard.h"
#include "cliptrace/program_check.h"
#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/text_io.h"

std::optional<TBadInput> RunCheckProgram(const TOptions &O, TOutput &Out, bool &AllRight) {
  const TChildGuard Guard;
  TProgramCheck Check;
  Check.Command = O.Command;
  Check.Timeout = O.Timeout.value_or(DefaultTimeout);
  Check.Json = O.Json;
  const std::vector<TExamSegment> Set =
      MakeExamSegments(O.SetSeed(), O.Count.value_or(DefaultExamCount), WindowVisibleArea);
  TStudentMarks Marks;
  if (auto Problem = CheckProgram(Check, Set, Out, Marks)) return TBadInput{*Problem};
  AllRight = Marks.AllRight();
  return std::nullopt;
}
