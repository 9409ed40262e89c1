#include "cliptrace/modes.h"

#include "cliptrace/answer_matcher.h"
#include "cliptrace/check_file.h"
#include "cliptrace/marking.h"
#include "trace/exam.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <memory>
#include <string>

namespace {

// Each line its own answer, as --check has always read them: a line that is no answer stops
// the check, since it cannot be told which segment it was for.
std::optional<TBadInput> CheckAlone(TLineReader &Reader, TMarking &Marking, TOutput &Out,
                                    TStudentMarks &Marks) {
  std::string Line, Problem;
  while (Reader.Next(Line)) {
    TSubmitted Got;
    switch (ParseAnswerLine(Line, Got, Problem)) {
    case TLineKind::Blank:
      break;
    case TLineKind::Bad:
      return TBadInput{Format(Tr("line {0}: {1}"), {std::to_string(Reader.Number()), Problem})};
    case TLineKind::Answer:
      Marking.Answer(Reader.Number(), Got, TAnswerMatcher::None);
      break;
    }
  }
  if (!Reader.Problem().empty()) return TBadInput{Reader.Problem()};
  if (Marks.Checked == 0) return TBadInput{Tr("no answers to check")};
  Marking.WriteHead(Out);
  Marking.WriteEnd(Out);
  return std::nullopt;
}

} // namespace

std::optional<std::string> CheckAnswersOfSet(TByteSource &Source,
                                             const std::vector<TExamSegment> &Set, bool Json,
                                             TOutput &Out, TStudentMarks &Marks) {
  TLineReader Reader(Source, &Out);
  TAnswerMatcher Matcher(Set);
  TMarking Marking(&Set, Json, Marks);
  std::string Line, Problem;
  while (Reader.Next(Line)) {
    TSubmitted Got;
    const long Number = Reader.Number();
    const TLineKind Kind = ParseAnswerLine(Line, Got, Problem, true);
    if (Kind == TLineKind::Blank) continue;
    if (Kind == TLineKind::Bad) {
      // A slip in the answer of a line that repeats its segment is that segment's; any other
      // line that is no answer takes the place of the segment expected next.
      size_t Index = TAnswerMatcher::None;
      if (Got.SegmentRead) Index = Matcher.Restated(Got.Segment, TAnswerMatcher::TState::NotAnswer);
      if (Index == TAnswerMatcher::None) Index = Matcher.TakenByNotAnswer();
      Marking.NotAnswer(Number, Problem, Index);
      continue;
    }
    if (Got.Bare) {
      const size_t Index = Matcher.Bare();
      if (Index == TAnswerMatcher::None)
        Marking.Extra(Number, Format(Tr("an answer beyond the {0} segments of the set"),
                                     {std::to_string(Set.size())}));
      else
        Marking.Answer(Number, Got, Index);
      continue;
    }
    const size_t Index = Matcher.Restated(Got.Segment);
    if (Index != TAnswerMatcher::None) {
      Marking.Answer(Number, Got, Index);
    } else if (Matcher.InSet(Got.Segment)) {
      Marking.Extra(Number, Format(Tr("{0} is answered again"), {AnswerText({true, Got.Segment})}));
    } else {
      Marking.NotAnswer(
          Number, Format(Tr("{0} is not a segment of the set"), {AnswerText({true, Got.Segment})}),
          Matcher.TakenByNotAnswer());
    }
  }
  if (!Reader.Problem().empty()) return Reader.Problem();
  Marking.WriteHead(Out);
  Marking.WriteAnswerSection(Out, Matcher);
  Marking.WriteEnd(Out);
  return std::nullopt;
}

std::optional<TBadInput> RunCheckFile(const TOptions &O, TByteSource &In, TOutput &Out,
                                      bool &AllRight) {
  std::unique_ptr<TByteSource> File;
  if (O.File && *O.File != "-") {
    std::string Problem;
    File = OpenFileSource(*O.File, Problem);
    if (!File) return TBadInput{Problem};
  }
  TByteSource &Source = File ? *File : In;
  TStudentMarks Marks;
  if (!O.TiedToSet()) {
    TLineReader Reader(Source, &Out);
    TMarking Marking(nullptr, O.Json, Marks);
    auto Bad = CheckAlone(Reader, Marking, Out, Marks);
    AllRight = Marks.AllRight();
    return Bad;
  }
  // The problems of the lines go into the JSON as they are, so there they stay in English.
  const TEnglishOnly ForPrograms(O.Json);
  const std::vector<TExamSegment> Set =
      MakeExamSegments(O.SetSeed(), O.Count.value_or(DefaultExamCount), WindowVisibleArea);
  if (auto Problem = CheckAnswersOfSet(Source, Set, O.Json, Out, Marks)) return TBadInput{*Problem};
  AllRight = Marks.AllRight();
  return std::nullopt;
}
