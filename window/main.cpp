// clipdemo: segments entered with the mouse, clipped against a window by region codes.
#include "platform/application.h"
#include "window/main_form.h"
#include "window/program.h"

int main(int argc, char *argv[]) {
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  return Application->Run();
}
