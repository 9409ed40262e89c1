// A timer: raises OnTimer every Interval milliseconds while enabled, from the event loop.
#pragma once

#include "platform/component.h"
#include "platform/events.h"

#include <memory>

struct TNativeTimer;

class TTimer : public TComponent {
public:
  explicit TTimer(TComponent *Owner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Enabled);
  int Interval() const { return FInterval; }
  // Milliseconds, >= 0. Setting it while enabled starts the count again. 0 raises OnTimer as
  // soon as the input events already waiting (presses, keys) have been handled, so a timer
  // that a burst of events enables, and that disables itself when raised, runs once after
  // the whole burst.
  void SetInterval(int Interval);
  TNotifyEvent OnTimer;

  // What the backend calls at each interval.
  void Timer();

private:
  struct TRelease {
    void operator()(TNativeTimer *Timer) const;
  };
  bool FEnabled = false;
  int FInterval = 1000;
  std::unique_ptr<TNativeTimer, TRelease> FNative;
};
