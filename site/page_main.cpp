// The page's program: clipdemo's program block, in the page's language, with the pass view
// below the form.
#include "platform/application.h"
#include "site/page_language.h"
#include "site/page_link.h"
#include "trace/translation.h"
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
  UsePageLanguage();
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(PassView);
  if (Form1) {
    // The picture's accessible words from window/main_form.ui, in the page's language; the
    // form's own texts and its picture stay as they are.
    Form1->Image1->SetAccessibleName(Tr("Visible area picture"));
    Form1->Image1->SetAccessibleDescription(
        Tr("Each press adds a point. The segment from the previous point is drawn dotted red, "
           "and its part inside the cream visible area solid blue."));
  }
  if (Form1 && PassView) {
    PassView->OnPending = [] { emscripten_request_animation_frame(ShowPasses, nullptr); };
    PassView->Watch(*Form1);
    WireCopyLink();
  }
  const int Status = Application->Run();
  // After the form, so that it stands below it and the form keeps the focus.
  if (Status == 0 && PassView) PassView->Show();
  return Status;
}
