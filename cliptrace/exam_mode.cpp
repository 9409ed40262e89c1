#include "cliptrace/modes.h"

#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <string>

namespace {

// The name as a shell takes it back: plain names as they are, others quoted and escaped.
std::string NameArgument(const std::string &Name) {
  const bool Plain = Name.size() <= 64 &&
                     Name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                            "0123456789._-") == std::string::npos;
  return Plain ? Name : Quote(Name, 64);
}

} // namespace

std::optional<TBadInput> RunExam(const TOptions &O, TOutput &Out) {
  const int Count = O.Count.value_or(DefaultExamCount);
  // The comments are for people, so they follow the language; the segments never do.
  Out << "# cliptrace --exam --seed " << std::to_string(O.Seed.value_or(DefaultExamSeed))
      << " --count " << std::to_string(Count);
  if (O.Student) Out << " --student " << NameArgument(*O.Student);
  Out << "\n# "
      << Tr("Answer each line with: X1 Y1 X2 Y2 -> X1' Y1' X2' Y2' (the clipped ends in the "
            "order the routine leaves them), or X1 Y1 X2 Y2 -> none")
      << "\n";
  for (const TExamSegment &S : MakeExamSegments(O.SetSeed(), Count, WindowVisibleArea)) {
    if (Out.Failed()) break;
    Out << ExamLine({S.Segment, "", ExamKindName(S.Kind, WindowVisibleArea, true)}) << "\n";
  }
  return std::nullopt;
}
