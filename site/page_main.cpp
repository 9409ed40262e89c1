// The page's program: clipdemo's program block, with the pass view below the form.
#include "platform/application.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/program.h"

#include <emscripten/html5.h>

namespace {

// The view traces the last segment at the next animation frame, once however many presses
// came in between, so that a press draws the form's picture alone.
EM_BOOL ShowPasses(double /*Time*/, void * /*UserData*/) {
  if (PassView) PassView->ShowPending();
  return EM_FALSE; // once
}

} // namespace

// Nothing here throws but what ends any program (memory exhausted), which may end this one too.
int main(int argc, char *argv[]) { // NOLINT(bugprone-exception-escape)
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(PassView);
  if (Form1 && PassView) {
    PassView->OnPending = [] { emscripten_request_animation_frame(ShowPasses, nullptr); };
    PassView->Watch(*Form1);
  }
  const int Status = Application->Run();
  // After the form, so that it stands below it and the form keeps the focus.
  if (Status == 0 && PassView) PassView->Show();
  return Status;
}
