// clipdemo: segments entered with the mouse, clipped against a window by region codes.
#include "platform/application.h"
#include "window/main_form.h"

int main(int argc, char *argv[]) {
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  return Application->Run();
}
