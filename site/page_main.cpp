// The page's program: clipdemo's program block, with the passes panel watching the form.
#include "platform/application.h"
#include "site/passes_panel.h"
#include "window/main_form.h"
#include "window/program.h"

int main(int argc, char *argv[]) {
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  if (Form1) WatchPasses(*Form1);
  return Application->Run();
}
