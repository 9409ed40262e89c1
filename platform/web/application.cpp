#include "platform/application.h"
#include "platform/web/dom.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdio>
#include <string>

// The toolkit's application object: the page itself, which needs none.
struct TNativeApplication {};

namespace {

TApplication TheApplication;

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : TComponent(nullptr) {}

// The page keeps the program until it is closed or reloaded; nothing is left to release.
TApplication::~TApplication() = default;

void TApplication::Shutdown() {
  while (!FForms.empty()) FForms.pop_back();
  FMainForm = nullptr;
}

void TApplication::Initialize(int &, char **) {}

// On standard error, and on the page in place of the form.
void TApplication::ReportFailure(const std::string &Line) {
  std::fprintf(stderr, "%s\n", Line.c_str());
  clipdemo_dom_fail(Line.c_str());
}

// Shows the main form and returns at once with the program kept alive: the page's own event
// loop delivers the events from then on, and "Ok" ends the program by closing the form.
int TApplication::Run() {
  if (FFailed || !FMainForm) {
    Shutdown();
    return 1;
  }
  FMainForm->Show();
  clipdemo_dom_running();
  return 0;
}

// Bytes the program has allocated, for the page's tests: it must not grow press after press.
extern "C" EMSCRIPTEN_KEEPALIVE int clipdemo_web_heap_in_use() {
  return static_cast<int>(mallinfo().uordblks);
}
