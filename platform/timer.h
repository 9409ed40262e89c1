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
  // Milliseconds, > 0. Setting it while enabled starts the count again.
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
