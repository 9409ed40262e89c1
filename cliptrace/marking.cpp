/*
 * TMarking tallies one student's answers into a TStudentMarks and builds the matching report.
 * Answer is called for each answer line, NotAnswer and Extra for lines that are no answer.
 * WriteHead, WriteAnswerSection and WriteEnd are then called in that order. In JSON, one object is
 * opened in WriteHead and closed in WriteEnd. Wrong answers are buffered in FWrong so that the
 * counts in the head come before them. Not-answers and extras keep at most MaxShown lines each.
 */
#include "cliptrace/marking.h"

#include "cliptrace/check_report.h"
#include "cliptrace/json_out.h"
#include "trace/clip_trace.h"
#include "trace/clip_variants.h"
#include "trace/text_io.h"
#include "trace/translation.h"

namespace {

TJson AnswerJson(const TAnswer &A) {
  return A.Visible ? SegmentJson(A.Clipped) : TJson(nullptr);
}

} // namespace

// Index counts from 0 but is shown from 1: Index 0 gives "segment 1".
std::string SetSegmentText(size_t Index, const TSegment &S) {
  return Format(Tr("segment {0} of the set ({1})"),
                {std::to_string(Index + 1), AnswerText({true, S})});
}

TMarking::TMarking(const std::vector<TExamSegment> *Set, bool Json, TStudentMarks &Marks)
    : FSet(Set), FJson(Json), FMarks(Marks) {
  // With a set, Checked is the set's size from the start, so a segment left without an answer
  // still counts as checked.
  if (FSet) {
    FMarks.Checked = static_cast<long>(FSet->size());
    for (const TExamSegment &S : *FSet) ++FMarks.KindOf[S.Kind];
  }
}

void TMarking::Answer(long Line, const TSubmitted &Got, size_t Index, bool Alone) {
  // Tied to the set, a bare answer is for the segment it was placed at.
  TSubmitted Placed = Got;
  // The answer is marked against the set's segment at Index, whatever segment the line itself
  // gave.
  if (FSet) Placed.Segment = (*FSet)[Index].Segment;
  if (!FSet) ++FMarks.Checked;
  auto Wrong = MarkAnswer(Line, Placed, WindowVisibleArea);
  if (!Wrong) {
    ++FMarks.Right;
    if (FSet) ++FMarks.KindRight[(*FSet)[Index].Kind];
    return;
  }
  ++FMarks.Wrong;
  Wrong->Alone = Alone;
  const auto &Faults = KnownFaults();
  // A wrong answer adds one to each known fault among those named for it.
  for (size_t I = 0; I < Faults.size(); ++I)
    for (const std::string &Name : Wrong->Faults)
      if (Name == Faults[I].Name) ++FMarks.FaultCounts[I];
  if (FJson) {
    // Each element after the first is preceded by a comma, so FWrong holds the body of a valid
    // array for WriteHead to wrap in brackets.
    FWrong.Put(FFirstWrong ? "" : ",");
    FWrong.Put(JsonText(WrongAnswerJson(*Wrong)));
  } else {
    FWrong.Put(WrongAnswerText(*Wrong, WindowVisibleArea));
  }
  FFirstWrong = false;
}

void TMarking::NotAnswer(long Line, const std::string &Problem, size_t Index) {
  ++FMarks.NotAnswers;
  // Every not-answer is counted, but only the first MaxShown are kept to be listed; the rest are
  // reported only as a number.
  if (FNotAnswers.size() < MaxShown) FNotAnswers.push_back({Line, Problem, Index});
}

void TMarking::Extra(long Line, const std::string &Problem) {
  ++FMarks.Extra;
  // TAnswerMatcher::None is used as the index because an extra answer belongs to no segment.
  if (FExtra.size() < MaxShown) FExtra.push_back({Line, Problem, TAnswerMatcher::None});
}

void TMarking::WriteHead(TOutput &Out) {
  const std::string Right = std::to_string(FMarks.Right), Checked = std::to_string(FMarks.Checked);
  if (FJson) {
    // The object is left open here; WriteAnswerSection appends ",key:value" pairs after it.
    Out << "{" << JsonKey("checked") << Checked << "," << JsonKey("right") << Right << ","
        << JsonKey("wrong") << "[";
    FWrong.MoveTo(Out);
    Out << "]";
  } else {
    Out << Format(Tr("{0} of {1} right"), {Right, Checked}) << "\n";
    FWrong.MoveTo(Out);
  }
}

void TMarking::WriteAnswerSection(TOutput &Out, const TAnswerMatcher &Matcher) {
  // The marks' Unanswered is set only here, from the segments the matcher still holds open.
  const long Unanswered = static_cast<long>(Matcher.CountOf(TAnswerMatcher::TState::Open));
  FMarks.Unanswered = Unanswered;
  const auto More = [](long All, size_t Shown) { return All - static_cast<long>(Shown); };
  if (FJson) {
    if (FMarks.NotAnswers > 0) {
      TJson Lines = TJson::array();
      for (const TLine &L : FNotAnswers)
        Lines.push_back(
            {{"line", L.Line},
             {"problem", L.Problem},
             {"number", L.Index == TAnswerMatcher::None ? TJson(nullptr) : TJson(L.Index + 1)}});
      Out << "," << JsonKey("not_answers") << JsonText(Lines) << "," << JsonKey("not_answer_count")
          << std::to_string(FMarks.NotAnswers);
    }
    if (FMarks.Extra > 0) {
      TJson Lines = TJson::array();
      for (const TLine &L : FExtra) Lines.push_back({{"line", L.Line}, {"problem", L.Problem}});
      Out << "," << JsonKey("extra") << JsonText(Lines) << "," << JsonKey("extra_count")
          << std::to_string(FMarks.Extra);
    }
    if (Unanswered > 0) {
      Out << "," << JsonKey("unanswered") << "[";
      bool First = true;
      // Reads (*FSet)[I] for each open segment, so open segments need a set. The loop stops once
      // the output has failed.
      for (size_t I = 0; I < Matcher.Size() && !Out.Failed(); ++I) {
        if (Matcher.State(I) != TAnswerMatcher::TState::Open) continue;
        const TSegment &S = (*FSet)[I].Segment;
        const TJson Item = {{"number", I + 1},
                            {"segment", SegmentJson(S)},
                            {"expected", AnswerJson(ReferenceAnswer(S, WindowVisibleArea))}};
        Out << (First ? "" : ",") << JsonText(Item);
        First = false;
      }
      Out << "]";
    }
    return;
  }
  // In text, nothing is written, not even the blank line, when there are no not-answers, no extras
  // and no unanswered segments.
  if (FMarks.NotAnswers == 0 && FMarks.Extra == 0 && Unanswered == 0) return;
  Out << "\n";
  for (const TLine &L : FNotAnswers) {
    const std::string Where =
        L.Index == TAnswerMatcher::None
            ? std::string()
            : " " + Format(Tr("(in the place of {0})"),
                           {SetSegmentText(L.Index, (*FSet)[L.Index].Segment)});
    Out << Format(Tr("line {0} is not an answer{1}: {2}"),
                  {std::to_string(L.Line), Where, L.Problem})
        << "\n";
  }
  // The remainder is the count minus the lines kept: with 30 counted and 10 kept, "And 20 more".
  if (More(FMarks.NotAnswers, FNotAnswers.size()) > 0)
    Out << Format(Tr("And {0} more lines that are no answer."),
                  {std::to_string(More(FMarks.NotAnswers, FNotAnswers.size()))})
        << "\n";
  for (const TLine &L : FExtra)
    Out << Format(Tr("line {0}: {1}"), {std::to_string(L.Line), L.Problem}) << "\n";
  if (More(FMarks.Extra, FExtra.size()) > 0)
    Out << Format(Tr("And {0} more answers to no segment of the set."),
                  {std::to_string(More(FMarks.Extra, FExtra.size()))})
        << "\n";
  for (size_t I = 0; I < Matcher.Size() && !Out.Failed(); ++I) {
    if (Matcher.State(I) != TAnswerMatcher::TState::Open) continue;
    const TSegment &S = (*FSet)[I].Segment;
    Out << Format(Tr("{0}: no answer; the reference is {1}"),
                  {SetSegmentText(I, S), AnswerText(ReferenceAnswer(S, WindowVisibleArea))})
        << "\n";
  }
}

void TMarking::WriteEnd(TOutput &Out) {
  if (FJson) {
    Out << "}\n";
    return;
  }
  std::vector<std::string> Named;
  // The legend covers only the faults seen at least once, in KnownFaults order.
  for (size_t I = 0; I < FMarks.FaultCounts.size(); ++I)
    if (FMarks.FaultCounts[I] > 0) Named.emplace_back(KnownFaults()[I].Name);
  Out << FaultLegend(Named);
}
