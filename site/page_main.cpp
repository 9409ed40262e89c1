// The page's program: clipdemo's program block, with the passes panel watching the form.
#include "platform/application.h"
#include "site/passes_panel.h"
#include "window/main_form.h"
#include "window/program.h"

// Nothing here throws but what ends any program (memory exhausted), which may end this one too.
int main(int argc, char *argv[]) { // NOLINT(bugprone-exception-escape)
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  if (Form1) WatchPasses(*Form1);
  return Application->Run();
}
