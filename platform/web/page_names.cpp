/*
 * Hands page.js, once, the numeric values of the program's element kinds, modifier bits, mouse
 * buttons, keys and font styles, grouped by kind in one object, so the page never keeps its own
 * copies of them.
 */
#include "platform/web/page_names.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/native.h"

#include <emscripten.h>

// clang-format off
// The names are page.js's: ClipDemoPage.takeNames reads these groups.
EM_JS(void, clipdemo_dom_take_names,
      (int Form, int Picture, int Button, int Label, int Edit, int ListBox, int Shift, int Alt,
       int Ctrl, int Left, int Right, int Middle, int Double, int MouseLeft, int MouseRight,
       int MouseMiddle, int Space, int End, int Home, int KeyLeft, int KeyRight, int KeyUp,
       int KeyDown, int Escape, int Digit1, int Bold, int Italic), {
  ClipDemoPage.takeNames({
    kinds: { Form: Form, Picture: Picture, Button: Button, Label: Label, Edit: Edit,
             ListBox: ListBox },
    shift: { Shift: Shift, Alt: Alt, Ctrl: Ctrl, Left: Left, Right: Right, Middle: Middle,
             Double: Double },
    buttons: { Left: MouseLeft, Right: MouseRight, Middle: MouseMiddle },
    keys: { Space: Space, End: End, Home: Home, Left: KeyLeft, Right: KeyRight, Up: KeyUp,
            Down: KeyDown, Escape: Escape, Digit1: Digit1 },
    styles: { Bold: Bold, Italic: Italic },
  });
});
// clang-format on

namespace {

// Turns a scoped enum such as TElementKind into the int an EM_JS parameter needs; the other names
// convert to int as they stand.
template <class E> constexpr int Code(E Value) {
  return static_cast<int>(Value);
}

} // namespace

void SendPageNames() {
  using K = TElementKind;
  // Arguments are matched to the EM_JS parameters by position alone, so their order here must
  // follow that list exactly; a swap gives the page wrong values without any error.
  clipdemo_dom_take_names(Code(K::Form), Code(K::Picture), Code(K::Button), Code(K::Label),
                          Code(K::Edit), Code(K::ListBox), ssShift, ssAlt, ssCtrl, ssLeft, ssRight,
                          ssMiddle, ssDouble, mbLeft, mbRight, mbMiddle, vkSpace, vkEnd, vkHome,
                          vkLeft, vkRight, vkUp, vkDown, vkEscape, vk1, fsBold, fsItalic);
}
