// A list of one-line items, one of which may be selected. The user's pick, with the mouse or
// the keys of the toolkit's list (Up, Down), is reported through OnClick; selecting an item
// from the program reports nothing.
#pragma once

#include "platform/control.h"
#include "platform/events.h"

#include <string>
#include <vector>

class TListBox : public TControl {
public:
  explicit TListBox(TComponent *Owner);

  const std::vector<std::string> &Items() const { return FItems; }
  // At the end; the selection stays where it was.
  void AddItem(const std::string &Item);
  void Clear();
  // The selected item, from 0, or -1 for none. An index outside the items selects none.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int Index);
  // Position in the form's focus order, from 0.
  int TabOrder = 0;

  // What the backend calls when the user picks item Index: it is selected, then OnClick runs.
  void Pick(int Index);
  TNotifyEvent OnClick;

private:
  std::vector<std::string> FItems;
  int FItemIndex = -1;
};
