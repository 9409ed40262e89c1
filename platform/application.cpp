#include "platform/application.h"

bool TApplication::Build(TForm &Form) {
  try {
    Form.Create();
  } catch (const ELayoutError &E) {
    ReportFailure(std::string("clipdemo: ") + E.what());
    FFailed = true;
    return false;
  }
  if (!FMainForm) FMainForm = &Form;
  return true;
}
