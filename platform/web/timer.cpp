/*
 * Runs a TTimer on the browser's intervals, each tick delivered as one event, so any picture
 * changes a tick makes are flushed when it returns.
 */
#include "platform/timer.h"
#include "platform/native.h"
#include "platform/web/delivery.h"
#include "platform/web/web_native.h"

#include <emscripten/html5.h>

struct TNativeTimer {
  TTimer *Owner = nullptr;
  long Interval = 0; // the browser's interval while enabled, 0 when stopped
};

namespace {

void Tick(void *UserData) {
  DeliverEvent([UserData] { static_cast<TNativeTimer *>(UserData)->Owner->Timer(); });
}

void Stop(TNativeTimer &T) {
  if (T.Interval != 0) emscripten_clear_interval(T.Interval);
  T.Interval = 0;
}

} // namespace

TNativeTimer *NativeTimerCreate(TTimer &Owner) {
  return new TNativeTimer{&Owner};
}

// Stopping first means that setting again, even to the same values, never leaves a second interval
// running.
void NativeTimerSet(TNativeTimer &T, bool Enabled, int Interval) {
  Stop(T);
  if (Enabled) T.Interval = emscripten_set_interval(Tick, Interval, &T);
}

void NativeTimerDestroy(TNativeTimer *T) {
  Stop(*T);
  delete T;
}
