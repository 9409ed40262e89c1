// The page's program: clipdemo's program block, with the passes panel watching the form, in the
// page's language.
#include "platform/application.h"
#include "site/page_language.h"
#include "site/passes_panel.h"
#include "trace/translation.h"
#include "window/main_form.h"
#include "window/program.h"

// Nothing here throws but what ends any program (memory exhausted), which may end this one too.
int main(int argc, char *argv[]) { // NOLINT(bugprone-exception-escape)
  UsePageLanguage();
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  if (Form1) {
    // The picture's accessible words from window/main_form.ui, in the page's language; the
    // form's own texts and its picture stay as they are.
    Form1->Image1->SetAccessibleName(Tr("Visible area picture"));
    Form1->Image1->SetAccessibleDescription(
        Tr("Each press adds a point. The segment from the previous point is drawn dotted red, "
           "and its part inside the cream visible area solid blue."));
    WatchPasses(*Form1);
  }
  return Application->Run();
}
