/*
 * Keeps FItems and FItemIndex as the program's copy of the native list; each method updates the
 * copy before the element. Pick is the backend's path and runs OnClick.
 */
#include "platform/list_box.h"
#include "platform/native.h"

TListBox::TListBox(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::ListBox);
}

void TListBox::AddItem(const std::string &Item) {
  FItems.push_back(Item);
  NativeListAddItem(Native(), Item);
}

void TListBox::Clear() {
  FItems.clear();
  FItemIndex = -1;
  NativeListClear(Native());
}

void TListBox::SetItemIndex(int Index) {
  // Any index outside the items becomes -1, which selects none.
  if (Index < 0 || Index >= static_cast<int>(FItems.size())) Index = -1;
  FItemIndex = Index;
  NativeListSetIndex(Native(), Index);
}

void TListBox::Pick(int Index) {
  // Out-of-range picks are ignored, and OnClick does not run.
  if (Index < 0 || Index >= static_cast<int>(FItems.size())) return;
  FItemIndex = Index;
  if (OnClick) OnClick(this);
}
