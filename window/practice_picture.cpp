#include "window/practice_picture.h"

#include "window/pass_picture.h"

void DrawPracticeStep(TCanvas &Canvas, const TPassSteps &Steps,
                      const std::vector<TPracticeQuestion> &Questions, size_t At) {
  const std::vector<TPassStep> &All = Steps.Steps; // the segment, each pass, the verdict
  if (At >= Questions.size()) {
    DrawStepMarked(Canvas, Steps, All.back(), {});
    return;
  }
  const TPracticeQuestion &Q = Questions[At];
  const size_t Pass = static_cast<size_t>(Q.Pass);
  TStepMarks Marks;
  switch (Q.Kind) {
  case TQuestionKind::Codes:
    Marks.Codes = false;
    DrawStepMarked(Canvas, Steps, All.front(), Marks);
    return;
  case TQuestionKind::Test:
    DrawStepMarked(Canvas, Steps, All.front(), Marks);
    return;
  case TQuestionKind::Exchange: {
    if (Pass == 1) {
      DrawStepMarked(Canvas, Steps, All.front(), Marks);
      return;
    }
    // The ends as the last pass left them: its moved P1 and its P2.
    const TPassFigures &Last = All[Pass - 1].Pass;
    TPassStep Ends = All.front();
    Ends.P1 = Last.Moved, Ends.C1 = Last.MovedCode;
    Ends.P2 = Last.P2, Ends.C2 = Last.C2;
    DrawStepMarked(Canvas, Steps, Ends, Marks);
    return;
  }
  case TQuestionKind::Edge:
    Marks.EdgeLine = false;
    Marks.Moved = false;
    break;
  case TQuestionKind::Moved:
    Marks.Moved = false;
    break;
  case TQuestionKind::Code:
    Marks.MovedCode = false;
    break;
  case TQuestionKind::Verdict:
    DrawStepMarked(Canvas, Steps, All.size() > 2 ? All[All.size() - 2] : All.front(), Marks);
    return;
  }
  DrawStepMarked(Canvas, Steps, All.at(Pass), Marks);
}
