/*
 * Picks, for each practice question, the pass-view step to draw and the marks to leave off, and
 * hands both to DrawStepMarked. With At past the last question, the final step is drawn with
 * default marks.
 */
#include "window/practice_picture.h"

#include "window/pass_picture.h"

namespace {

// The pass view's step of Kind for pass Pass (from 1; 0 for the steps of no pass).
const TPassStep &StepOf(const TPassSteps &Steps, TPassStepKind Kind, int Pass) {
  // Pass counts from 1 while the steps count from 0, so Pass 0 matches steps stored with pass -1.
  // When nothing matches, the first step is returned instead.
  for (const TPassStep &S : Steps.List)
    if (S.Kind == Kind && S.Pass == Pass - 1) return S;
  return Steps.List.front();
}

} // namespace

void DrawPracticeStep(TCanvas &Canvas, const TPassSteps &Steps,
                      const std::vector<TPracticeQuestion> &Questions, size_t At) {
  if (At >= Questions.size()) {
    DrawStepMarked(Canvas, Steps, Steps.List.back(), {});
    return;
  }
  const TPracticeQuestion &Q = Questions[At];
  const TPassStep &Move = StepOf(Steps, TPassStepKind::Move, Q.Pass);
  TStepMarks Marks;
  switch (Q.Kind) {
  case TQuestionKind::Codes:
    // The codes question hides the codes it asks for; the first test question draws the same step
    // with them shown.
    Marks.Codes = false;
    DrawStepMarked(Canvas, Steps, StepOf(Steps, TPassStepKind::Codes, 0), Marks);
    return;
  case TQuestionKind::Test:
    DrawStepMarked(Canvas, Steps, StepOf(Steps, TPassStepKind::Codes, 0), Marks);
    return;
  case TQuestionKind::Exchange: {
    // The ends as the pass finds them: the source's, or the last pass's moved P1 and its P2.
    TPassStep Ends = StepOf(Steps, TPassStepKind::Codes, 0);
    // From pass 2 on, the ends come from the previous pass at index Q.Pass - 2: for pass 3 that is
    // Passes[1], the second pass's moved P1 and its P2.
    if (Q.Pass > 1) {
      const TClipPass &Last = Steps.Passes.at(static_cast<size_t>(Q.Pass - 2));
      Ends.P1 = Last.Moved, Ends.C1 = Last.MovedCode;
      Ends.P2 = Last.P2, Ends.C2 = Last.C2;
    }
    DrawStepMarked(Canvas, Steps, Ends, Marks);
    return;
  }
  case TQuestionKind::Edge:
    Marks.EdgeLine = false;
    Marks.Moved = false;
    DrawStepMarked(Canvas, Steps, Move, Marks);
    return;
  case TQuestionKind::Moved:
    Marks.Moved = false;
    DrawStepMarked(Canvas, Steps, Move, Marks);
    return;
  case TQuestionKind::Code:
    DrawStepMarked(Canvas, Steps, Move, Marks);
    return;
  case TQuestionKind::Verdict: {
    const int Passes = static_cast<int>(Steps.Passes.size());
    DrawStepMarked(Canvas, Steps,
                   Passes > 0 ? StepOf(Steps, TPassStepKind::Recompute, Passes)
                              : StepOf(Steps, TPassStepKind::Test, 0),
                   Marks);
    return;
  }
  }
}
