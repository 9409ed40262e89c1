/*
 * Backs TTimer with a QTimer whose timeouts call the owner's Timer(); the lambda holds a
 * reference, so Owner must outlive the native timer.
 */
#include "platform/timer.h"
#include "platform/native.h"

#include <QTimer>

struct TNativeTimer {
  QTimer Timer;
};

TNativeTimer *NativeTimerCreate(TTimer &Owner) {
  auto *T = new TNativeTimer;
  QObject::connect(&T->Timer, &QTimer::timeout, [&Owner] { Owner.Timer(); });
  return T;
}

void NativeTimerSet(TNativeTimer &T, bool Enabled, int Interval) {
  T.Timer.setInterval(Interval);
  if (Enabled)
    T.Timer.start();
  else
    T.Timer.stop();
}

void NativeTimerDestroy(TNativeTimer *T) {
  delete T;
}
