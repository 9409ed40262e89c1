#include "cliptrace/modes.h"

#include "cliptrace/check_report.h"
#include "cliptrace/json_out.h"
#include "trace/clip_trace.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <memory>
#include <string>

std::optional<TBadInput> RunCheckFile(const TOptions &O, TByteSource &In, TOutput &Out,
                                      bool &AllRight) {
  std::unique_ptr<TByteSource> File;
  if (O.File && *O.File != "-") {
    std::string Problem;
    File = OpenFileSource(*O.File, Problem);
    if (!File) return TBadInput{Problem};
  }
  TLineReader Reader(File ? *File : In, &Out);
  TCheckReport Report(WindowVisibleArea);
  std::string Line, Problem;
  while (Reader.Next(Line)) {
    TSubmitted Got;
    switch (ParseAnswerLine(Line, Got, Problem)) {
    case TLineKind::Blank:
      break;
    case TLineKind::Bad:
      return TBadInput{Format(Tr("line {0}: {1}"), {std::to_string(Reader.Number()), Problem})};
    case TLineKind::Answer:
      Report.Add(Reader.Number(), Got);
      break;
    }
  }
  if (!Reader.Problem().empty()) return TBadInput{Reader.Problem()};
  if (Report.Checked() == 0) return TBadInput{Tr("no answers to check")};
  if (O.Json)
    Out << JsonText(Report.Json()) << "\n";
  else
    Out << Report.Text();
  AllRight = Report.Right() == Report.Checked();
  return std::nullopt;
}
