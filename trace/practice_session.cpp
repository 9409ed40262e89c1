/*
 * Runs a practice session over dealt segments. Deal resets all per-segment state from a fresh
 * reference trace. Answer and ShowAnswer move the cursor FAt through the questions, and Advance
 * files the segment in FRecord once the last question is passed. Counters and FFirstVerdict live
 * between Deal calls, and AnswersText turns FRecord into check lines.
 */
#include "trace/practice_session.h"

#include "trace/fault_words.h"
#include "trace/translation.h"

TPracticeSession::TPracticeSession(uint64_t Seed, TPracticeLevel Level)
    : FSeed(Seed), FDeal(Seed, Level) {
  // The first segment is dealt at once, so Number() starts at 1.
  Next();
}

void TPracticeSession::Deal(const TDealt &Dealt) {
  FDealt = Dealt;
  FTrace = TraceClipSegment(Dealt.Item.Segment, WindowVisibleArea);
  FQuestions = PracticeQuestions(FTrace);
  FAt = 0;
  FTries = 0;
  FAllRightSoFar = true;
  FRightAtFirst = 0;
  FFirstVerdict.reset();
}

void TPracticeSession::Next() {
  // If the deal finds nothing, the current segment and its number stay as they are.
  if (const std::optional<TDealt> D = FDeal.Next()) {
    ++FNumber;
    Deal(*D);
  }
}

void TPracticeSession::SetLevel(TPracticeLevel Level) {
  if (Level == FDeal.Level()) return;
  // Keeps is judged against the new level before Restart moves the deal's cursor back to the
  // current item.
  const bool Keeps = LevelCovers(Level, FDealt.Item);
  FDeal.Restart(FDealt, Level);
  if (Keeps) {
    // This consumes the current item, so the next Next() deals the one after it rather than
    // repeating it.
    FDeal.Next(); // the current segment itself, which stays as it is
    return;
  }
  Next();
}

// The question answered: the next one is asked, and after the verdict the segment is done.
void TPracticeSession::Advance() {
  ++FAt;
  FTries = 0;
  // A segment is recorded only once its last question is passed; Next() before that leaves no
  // record.
  if (!Done()) return;
  FRecord.push_back({FDealt, FAllRightSoFar, FFirstVerdict});
  if (FAllRightSoFar) ++FAllRight;
}

std::string TPracticeSession::DoneText() const {
  return Format(Tr("The segment is done: {0} of {1} answers right at the first try. Enter or "
                   "\"Next segment\" deals the next one."),
                {std::to_string(FRightAtFirst), std::to_string(FQuestions.size())});
}

TPracticeFeedback TPracticeSession::Answer(std::string_view Typed) {
  TPracticeFeedback F;
  if (Done()) {
    F.Text = Tr("This segment is done: \"Next segment\" deals the next one.");
    return F;
  }
  const TPracticeQuestion &Q = FQuestions[FAt];
  const std::optional<TPracticeAnswer> Got = ParsePracticeAnswer(Q.Kind, Typed);
  if (!Got) {
    F.Text = Format(Tr("That is no answer to this question: type {0}."), {AnswerForm(Q.Kind)});
    return F;
  }
  // Only the first verdict that parses is kept, right or wrong. Unparsable text and a later retry
  // leave it as it is.
  if (Q.Kind == TQuestionKind::Verdict && !FFirstVerdict) FFirstVerdict = Got->Clipped;
  // FTries counts only parsed tries, so unparsable input never costs the first try.
  const bool First = FTries++ == 0;
  if (SameAnswer(*Got, Q.Right)) {
    F.Result = TCheckResult::Right;
    F.Text = Format(Tr("Right: {0}."), {PracticeAnswerWords(Q.Right)});
    if (First)
      ++FRightAtFirst;
    else
      FAllRightSoFar = false;
    Advance();
    if (Done()) F.Text += "\n" + DoneText();
    return F;
  }
  // A wrong answer does not advance: the same question stays until it is typed right or shown.
  FAllRightSoFar = false;
  F.Result = TCheckResult::Wrong;
  F.Faults = FaultsAt(FTrace, Q, *Got);
  F.Text = Format(Tr("Not right: the answer is {0}, not {1}."),
                  {PracticeAnswerWords(Q.Right), PracticeAnswerWords(*Got)});
  if (F.Faults.empty()) {
    F.Text += "\n" + std::string(Tr("No known fault gives that. The rule, with the figures:"));
    for (const std::string &Line : RuleLines(FTrace, Q)) F.Text += "\n  " + Line;
  } else {
    for (const std::string &Name : F.Faults)
      F.Text += "\n" + Name + ": " + FaultSentence(Name, FTrace.Rect);
  }
  F.Text += "\n" + std::string(Tr("Type it to go on, or ask for the answer."));
  return F;
}

TPracticeFeedback TPracticeSession::ShowAnswer() {
  TPracticeFeedback F;
  if (Done()) {
    F.Text = Tr("This segment is done: \"Next segment\" deals the next one.");
    return F;
  }
  const TPracticeQuestion &Q = FQuestions[FAt];
  F.Result = TCheckResult::Shown;
  F.Text = Format(Tr("The answer: {0}."), {PracticeAnswerWords(Q.Right)});
  for (const std::string &Line : RuleLines(FTrace, Q)) F.Text += "\n  " + Line;
  // Showing the answer counts like a miss for the segment's score, and it moves on.
  FAllRightSoFar = false;
  Advance();
  if (Done()) F.Text += "\n" + DoneText();
  return F;
}

std::string TPracticeSession::ScoreText() const {
  return Format(Tr("{0} of {1} segments with every answer right at the first try"),
                {std::to_string(FAllRight), std::to_string(FRecord.size())});
}

namespace {

std::string SegmentFigures(const TSegment &S) {
  return std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
         " " + std::to_string(S.P2.Y);
}

} // namespace

std::string TPracticeSession::AnswersText() const {
  std::string Text =
      Format(Tr("# clipdemo practice, seed {0}: {1}"), {std::to_string(FSeed), ScoreText()}) + "\n";
  for (const TFinishedSegment &S : FRecord) {
    const std::string Segment = SegmentFigures(S.Dealt.Item.Segment);
    if (!S.FirstVerdict) {
      Text += Format(Tr("# {0}: the answer was shown before one was given"), {Segment}) + "\n";
      continue;
    }
    TPracticeAnswer A;
    A.Kind = TQuestionKind::Verdict;
    A.Clipped = *S.FirstVerdict;
    // For example "0 0 10 5 -> " then the typed verdict, two blanks, "# " and the item's comment.
    Text += Segment + " -> " + PracticeAnswerText(A) + "  # " + S.Dealt.Item.Comment + "\n";
  }
  return Text;
}
