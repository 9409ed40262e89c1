// A list box as the page's <select> shown as a list: the page reports the user's change of
// the selection (a click, or Up and Down), never the program's own.
#include "platform/list_box.h"
#include "platform/web/delivery.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

void NativeListAddItem(TNativeControl &List, const std::string &Item) {
  clipdemo_dom_list_add(List.Element, Item.c_str());
}

void NativeListClear(TNativeControl &List) {
  clipdemo_dom_list_clear(List.Element);
}

void NativeListSetIndex(TNativeControl &List, int Index) {
  clipdemo_dom_list_select(List.Element, Index);
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_pick(void *List, int Index) {
  DeliverEvent([&] { static_cast<TListBox *>(static_cast<TControl *>(List))->Pick(Index); });
}
