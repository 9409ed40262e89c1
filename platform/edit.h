// A one-line text field. Enter while it has the focus accepts what it holds; while it has the
// focus, the keys a form reports (platform/native.h) are the field's own: they move the caret
// and type, and the form's KeyDown does not see them.
#pragma once

#include "platform/control.h"
#include "platform/events.h"

#include <string>

class TEdit : public TControl {
public:
  explicit TEdit(TComponent *Owner);

  // What the field holds now, typed by its user or set.
  std::string Text() const;
  void SetText(const std::string &Text);
  // Selects the whole text, so that what is typed next replaces it.
  void SelectAll();
  // Position in the form's focus order, from 0.
  int TabOrder = 0;

  // Enter pressed while the field has the focus.
  void Accept();
  TNotifyEvent OnAccept;
};
