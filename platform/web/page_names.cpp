#include "platform/web/page_names.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/native.h"

#include <initializer_list>
#include <utility>

namespace {

using TNames = std::initializer_list<std::pair<const char *, unsigned>>;

template <class E> constexpr unsigned Code(E Value) {
  return static_cast<unsigned>(Value);
}

// "name": {"A": 1, "B": 2}
std::string Group(const char *Name, TNames Names) {
  std::string Json = std::string("\"") + Name + "\":{";
  bool First = true;
  for (const auto &[Key, Value] : Names) {
    if (!First) Json += ',';
    First = false;
    Json += std::string("\"") + Key + "\":" + std::to_string(Value);
  }
  return Json + '}';
}

} // namespace

std::string PageNames() {
  return "{" +
         Group("kinds", {{"Form", Code(TElementKind::Form)},
                         {"Picture", Code(TElementKind::Picture)},
                         {"Button", Code(TElementKind::Button)},
                         {"Label", Code(TElementKind::Label)},
                         {"Edit", Code(TElementKind::Edit)},
                         {"ListBox", Code(TElementKind::ListBox)}}) +
         "," +
         Group("shift", {{"Shift", ssShift},
                         {"Alt", ssAlt},
                         {"Ctrl", ssCtrl},
                         {"Left", ssLeft},
                         {"Right", ssRight},
                         {"Middle", ssMiddle},
                         {"Double", ssDouble}}) +
         "," + Group("buttons", {{"Left", mbLeft}, {"Right", mbRight}, {"Middle", mbMiddle}}) +
         "," +
         Group("keys", {{"Space", vkSpace},
                        {"End", vkEnd},
                        {"Home", vkHome},
                        {"Left", vkLeft},
                        {"Right", vkRight}}) +
         "," + Group("styles", {{"Bold", fsBold}, {"Italic", fsItalic}}) + "}";
}
