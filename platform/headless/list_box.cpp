// A list box's items and selection, recorded; a test picks an item through TListBox::Pick, as
// a user's click would.
#include "platform/headless/headless.h"

void NativeListAddItem(TNativeControl &List, const std::string &Item) {
  List.Items.push_back(Item);
}

void NativeListClear(TNativeControl &List) {
  List.Items.clear();
  List.ItemIndex = -1;
}

void NativeListSetIndex(TNativeControl &List, int Index) {
  List.ItemIndex = Index;
}
