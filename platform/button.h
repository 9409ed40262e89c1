// A push button. It is never a default button: Enter and Space act only on the focused one.
#pragma once

#include "platform/control.h"
#include "platform/events.h"

#include <string>

class TButton : public TControl {
public:
  explicit TButton(TComponent *Owner);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string &Caption);
  // Position in the form's focus order, from 0.
  int TabOrder = 0;

  // A click with the mouse, or Space or Enter while it has the focus.
  void Click();
  TNotifyEvent OnClick;

private:
  std::string FCaption;
};
