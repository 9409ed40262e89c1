// clipdemo: segments entered with the mouse, clipped against a window by region codes.
#include "platform/application.h"
#include "trace/translation.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/points_option.h"
#include "window/practice_option.h"
#include "window/practice_view.h"
#include "window/program.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char *argv[]) {
  // The pass view's words follow the user's language; the form's own texts never change.
  StartTranslation();
  DescribeProgram(*Application);
  std::vector<TPoint> Points;
  std::string Problem;
  TPracticeOption Practice;
  if (!ReadPointsOption(argc, argv, Points, Problem) ||
      !ReadPracticeOption(argc, argv, Practice, Problem)) {
    std::fprintf(stderr, "%s: %s\n", Application->Title.c_str(), Problem.c_str());
    return 2;
  }
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  // Made after the form, so the form stays the main one and is shown first.
  if (WantsPassView(argc, argv)) {
    Application->CreateForm(PassView);
    if (PassView && Form1) {
      PassView->Watch(*Form1);
      PassView->PlaceBeside(*Form1);
      PassView->Show();
    }
  }
  // Shown after the form, so that it is the window the keys go to.
  if (Practice.Wanted) {
    Application->CreateForm(PracticeView);
    if (PracticeView && Form1) {
      PracticeView->Start(Practice.Seed.value_or(TPracticeView::NewSeed()));
      PracticeView->PlaceBeside(*Form1);
      Form1->Show();
      PracticeView->Show();
    }
  }
  // Heard by whoever listens to the form by now, as presses would be.
  if (Form1) EnterPoints(*Form1, Points);
  return Application->Run();
}
