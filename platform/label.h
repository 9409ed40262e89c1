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
  // Whether each new text is said to assistive technology (at first it is); a label whose text
  // follows the pointer is better left unsaid.
  void SetAnnounced(bool Announced);
  // Whether a line longer than the label's width goes on over the next rows, broken at spaces
  // (at first it does not, and is cut off at the right).
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Wrap);

private:
  std::string FCaption;
  bool FWordWrap = false;
  int FMarkedFirst = 0, FMarkedCount = 0;
};
