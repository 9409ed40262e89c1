// Starting and running on a page, and where a failure is said.
#include "platform/web/dom.h"
#include "platform/web/page_names.h"
#include "platform/web/web_native.h"

#include <emscripten.h>
#include <malloc.h>

#include <cstdio>

// The toolkit's application object: the page itself, which needs none.
struct TNativeApplication {};

// The page learns the program's numbers before the first element is made.
TNativeApplication *NativeStart(int &, char **, const TProgramIdentity &) {
  static TNativeApplication Page;
  SendPageNames();
  return &Page;
}

// The page keeps the program until it is closed or reloaded.
void NativeStop(TNativeApplication *) {}

// Returns at once with the program kept alive: the page's own event loop delivers the events
// from then on, and "Ok" ends the program by closing the form.
std::optional<int> NativeRun(TNativeApplication *) {
  clipdemo_dom_running();
  return std::nullopt;
}

// On standard error, and on the page in place of the form.
void NativeReportFailure(const std::string &Line) {
  std::fprintf(stderr, "%s\n", Line.c_str());
  clipdemo_dom_fail(Line.c_str());
}

// Bytes the program has allocated, for the page's tests: it must not grow press after press.
extern "C" EMSCRIPTEN_KEEPALIVE int clipdemo_web_heap_in_use() {
  return static_cast<int>(mallinfo().uordblks);
}
