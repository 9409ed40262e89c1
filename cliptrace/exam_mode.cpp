#include "cliptrace/modes.h"

#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <string>

std::optional<TBadInput> RunExam(const TOptions &O, TOutput &Out) {
  const uint64_t Seed = O.Seed.value_or(DefaultExamSeed);
  const int Count = O.Count.value_or(DefaultExamCount);
  // The comments are for people, so they follow the language; the segments never do.
  Out << "# cliptrace --exam --seed " << std::to_string(Seed) << " --count "
      << std::to_string(Count) << "\n# "
      << Tr("Answer each line with: X1 Y1 X2 Y2 -> X1' Y1' X2' Y2' (the clipped ends in the "
            "order the routine leaves them), or X1 Y1 X2 Y2 -> none")
      << "\n";
  for (const TExamItem &Item : MakeExam(Seed, Count, WindowVisibleArea)) {
    if (Out.Failed()) break;
    Out << ExamLine(Item) << "\n";
  }
  return std::nullopt;
}
