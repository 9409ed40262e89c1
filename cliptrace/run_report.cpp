#include "cliptrace/run_report.h"

#include "trace/translation.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

std::string SecondsText(double Seconds) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%g", Seconds);
  return Text;
}

std::string SignalName(int Signal) {
  const char *Name = strsignal(Signal);
  return Name ? Format("{0} ({1})", {std::to_string(Signal), Name}) : std::to_string(Signal);
}

} // namespace

void TRunFindings::AddBadLine(long Line, std::string Problem) {
  ++BadLineCount;
  if (BadLines.size() < MaxBadLines) BadLines.emplace_back(Line, std::move(Problem));
}

bool TRunFindings::Clean() const {
  return !Run.TimedOut && !Run.OutputLimit && Run.Signal == 0 && !(Run.Exited && Run.Status != 0) &&
         BadLineCount == 0 && Missing == 0 && Extra == 0;
}

TJson RunJson(const TRunFindings &F) {
  const TProgramRun &Run = F.Run;
  TJson Json = TJson::object();
  Json["status"] = Run.Exited ? TJson(Run.Status) : TJson(nullptr);
  Json["signal"] = Run.Signal ? TJson(Run.Signal) : TJson(nullptr);
  Json["timed_out"] = Run.TimedOut;
  Json["output_limit"] = Run.OutputLimit;
  TJson Bad = TJson::array();
  for (const auto &[Line, Problem] : F.BadLines)
    Bad.push_back(TJson::object({{"line", Line}, {"problem", Problem}}));
  Json["bad_lines"] = std::move(Bad);
  Json["bad_line_count"] = F.BadLineCount;
  Json["missing"] = F.Missing;
  Json["extra"] = F.Extra;
  return Json;
}

std::string RunText(const TRunFindings &F) {
  const TProgramRun &Run = F.Run;
  std::string Text;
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
    Line(Tr("Line {0} of its output is garbage: {1}"), {std::to_string(Number), Problem});
  const long Shown = static_cast<long>(F.BadLines.size());
  if (F.BadLineCount > Shown)
    Line(Tr("And {0} more lines of garbage."), {std::to_string(F.BadLineCount - Shown)});
  if (F.Missing > 0)
    Line(Tr("It gave no answer for {0} of the {1} segments."),
         {std::to_string(F.Missing), std::to_string(F.Segments)});
  if (F.Extra > 0)
    Line(Tr("It printed {0} answer lines beyond the set."), {std::to_string(F.Extra)});
  return Text;
}
