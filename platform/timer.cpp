/*
 * TTimer keeps Enabled and Interval and pushes both to the native timer on each change; Timer()
 * rechecks FEnabled, so a tick delivered after disabling raises nothing.
 */
#include "platform/timer.h"
#include "platform/native.h"

TTimer::TTimer(TComponent *Owner) : TComponent(Owner), FNative(NativeTimerCreate(*this)) {}

TTimer::~TTimer() = default;

void TTimer::TRelease::operator()(TNativeTimer *Timer) const {
  NativeTimerDestroy(Timer);
}

void TTimer::SetEnabled(bool Enabled) {
  FEnabled = Enabled;
  NativeTimerSet(*FNative, FEnabled, FInterval);
}

void TTimer::SetInterval(int Interval) {
  FInterval = Interval;
  NativeTimerSet(*FNative, FEnabled, FInterval);
}

void TTimer::Timer() {
  if (FEnabled && OnTimer) OnTimer(this);
}
