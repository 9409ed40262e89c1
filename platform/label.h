// A text control: plain lines in the form's font, some of them marked (bold) as the current
// ones. Each new text is said to assistive technology politely.
#pragma once

#include "platform/control.h"

#include <string>

class TLabel : public TControl {
public:
  explicit TLabel(TComponent *Owner);

  // Lines apart by '\n'.
  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string &Caption);
  // Lines First .. First + Count - 1 (from 0) shown bold; Count 0 marks none.
  void SetMarkedLines(int First, int Count);
  int MarkedFirst() const { return FMarkedFirst; }
  int MarkedCount() const { return FMarkedCount; }

  // False: new texts are not said to assistive technology (see NativeSetLabelAnnounced).
  void SetAnnounced(bool Announced);

private:
  std::string FCaption;
  int FMarkedFirst = 0, FMarkedCount = 0;
};
