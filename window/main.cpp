// clipdemo: segments entered with the mouse, clipped against a window by region codes.
#include "platform/application.h"
#include "platform/timer.h"
#include "trace/translation.h"
#include "window/case_option.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/points_option.h"
#include "window/practice_option.h"
#include "window/practice_view.h"
#include "window/program.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The view catches up once after a burst of segments, as the page does at its next animation
// frame: presses that come faster than the view draws cost it one trace and one drawing, not
// one each.
void CatchUpOncePerBurst(TPassView &View) {
  TTimer *Soon = View.Own(std::make_unique<TTimer>(&View));
  Soon->SetInterval(0);
  Soon->OnTimer = [Soon, &View](TObject *) {
    Soon->SetEnabled(false);
    View.ShowPending();
  };
  View.OnPending = [Soon] { Soon->SetEnabled(true); };
}

} // namespace

int main(int argc, char *argv[]) {
  // The pass view's words follow the user's language; the form's own texts never change.
  StartTranslation();
  DescribeProgram(*Application);
  std::vector<TPoint> Points;
  std::string Problem;
  TPracticeOption Practice;
  TCaseOption Case;
  if (!ReadPointsOption(argc, argv, Points, Problem) ||
      !ReadPracticeOption(argc, argv, Practice, Problem) ||
      !ReadCaseOption(argc, argv, Case, Problem)) {
    std::fprintf(stderr, "%s: %s\n", Application->Title.c_str(), Problem.c_str());
    return 2;
  }
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  // Made after the form, so the form stays the main one and is shown first.
  if (WantsPassView(argc, argv) || Case.Segment) {
    Application->CreateForm(PassView);
    if (PassView && Form1) {
      CatchUpOncePerBurst(*PassView);
      PassView->Watch(*Form1);
      PassView->PlaceBeside(*Form1);
      PassView->Show();
    }
  }
  // Shown after the form, so that it is the window the keys go to.
  if (Practice.Wanted) {
    Application->CreateForm(PracticeView);
    if (PracticeView && Form1) {
      PracticeView->PlaceBeside(*Form1);
      PracticeView->Start(Practice.Seed.value_or(TPracticeView::NewSeed()));
      Form1->Show();
      PracticeView->Show();
    }
  }
  // Heard by whoever listens to the form by now, as presses would be; the view catches up with
  // them before its first frame rather than after it.
  if (Form1) EnterPoints(*Form1, Points);
  if (PassView) PassView->ShowPending();
  // The view's own case, over the points' last segment: "Back to the form" shows that one.
  if (PassView && Form1 && Case.Segment)
    PassView->Explore(*Case.Segment, Case.Area.value_or(Form1->VisibleArea));
  return Application->Run();
}
