#include "platform/web/delivery.h"
#include "platform/web/dom.h"
#include "platform/web/paint.h"

#include <emscripten.h>

#include <set>

namespace {

// Pictures with changes not yet on their canvas.
std::set<TNativeControl *> &Pending() {
  static std::set<TNativeControl *> Pictures;
  return Pictures;
}

int EventDepth = 0;       // events being delivered, one inside another
bool FlushQueued = false; // a flush after the running code is on its way

} // namespace

void BeginEvent() {
  ++EventDepth;
}

void EndEvent() {
  if (--EventDepth == 0) FlushPictures();
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_flush() {
  FlushQueued = false;
  FlushPictures();
}

void PictureWaits(TNativeControl &Picture) {
  Pending().insert(&Picture);
  if (EventDepth == 0 && !FlushQueued) {
    FlushQueued = true;
    clipdemo_dom_flush_soon();
  }
}

void FlushPictures() {
  for (TNativeControl *Picture : Pending()) PaintChanges(*Picture);
  Pending().clear();
}

void ForgetPicture(TNativeControl &Picture) {
  Pending().erase(&Picture);
}
