#include "cliptrace/modes.h"

#include "cliptrace/check_report.h"
#include "cliptrace/run_program.h"
#include "cliptrace/run_report.h"
#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <string>
#include <string_view>
#include <vector>

std::optional<TBadInput> RunCheckProgram(const TOptions &O, TOutput &Out, bool &AllRight) {
  const int Count = O.Count.value_or(DefaultExamCount);
  const std::vector<TExamItem> Set =
      MakeExam(O.Seed.value_or(DefaultExamSeed), Count, WindowVisibleArea);
  std::string Input;
  for (const TExamItem &Item : Set) {
    const TSegment &S = Item.Segment;
    Input += std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
             " " + std::to_string(S.P2.Y) + "\n";
  }
  TRunFindings F;
  F.Timeout = O.Timeout.value_or(10.0);
  F.OutputLimit = 65536 + 2048 * Set.size();
  F.Segments = static_cast<long>(Set.size());
  F.Run = RunProgram(O.Command, Input, F.Timeout, F.OutputLimit);
  if (!F.Run.StartProblem.empty()) return TBadInput{F.Run.StartProblem};
  // The output's problems go into the JSON as they are, so there they stay in English.
  const TEnglishOnly ForPrograms(O.Json);

  TCheckReport Report(WindowVisibleArea);
  size_t Answered = 0;
  long Number = 0;
  const std::string_view Output = F.Run.Output;
  for (size_t Start = 0; Start < Output.size();) {
    size_t End = Output.find('\n', Start);
    if (End == std::string_view::npos) End = Output.size();
    const std::string_view Line = Output.substr(Start, End - Start);
    Start = End + 1;
    ++Number;
    if (Line.size() > TLineReader::MaxLineBytes) {
      F.AddBadLine(Number, Format(Tr("the line is longer than {0} bytes"),
                                  {std::to_string(TLineReader::MaxLineBytes)}));
      continue;
    }
    TSubmitted Got;
    std::string Problem;
    const TLineKind Kind = ParseAnswerLine(Line, Got, Problem);
    if (Kind == TLineKind::Blank) continue;
    if (Kind == TLineKind::Bad) {
      F.AddBadLine(Number, Problem);
      continue;
    }
    if (Answered == Set.size()) {
      ++F.Extra;
      continue;
    }
    const TSegment &Want = Set[Answered].Segment;
    if (!(Got.Segment == Want)) {
      F.AddBadLine(Number, Format(Tr("answers {0}, but segment {1} of the set is {2}"),
                                  {AnswerText({true, Got.Segment}), std::to_string(Answered + 1),
                                   AnswerText({true, Want})}));
      ++Answered; // the segment it should have answered stays unanswered
      continue;
    }
    ++Answered;
    Report.Add(Number, Got);
  }
  F.Missing = static_cast<long>(Set.size()) - static_cast<long>(Answered);
  Report.CountAll(static_cast<long>(Set.size()));
  if (O.Json) {
    TJson Json = Report.Json();
    Json["run"] = RunJson(F);
    Out << JsonText(Json) << "\n";
  } else {
    Out << Report.Text();
    const std::string Text = RunText(F);
    if (!Text.empty()) Out << "\n" << Text;
  }
  AllRight = F.Clean() && Report.Right() == Report.Checked();
  return std::nullopt;
}
