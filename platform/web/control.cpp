// Elements, the form and the buttons: requests to the page (dom.h), which keeps the elements.
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/web/delivery.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

#include <vector>

TNativeControl *NativeCreate(TElementKind Kind, TControl &Owner) {
  auto *E = new TNativeControl;
  E->Kind = Kind;
  E->Owner = &Owner;
  E->Element = clipdemo_dom_create(static_cast<int>(Kind), &Owner);
  return E;
}

void NativeDestroy(TNativeControl *E) {
  ForgetPicture(*E);
  clipdemo_dom_destroy(E->Element);
  delete E;
}

TRect NativeBounds(const TNativeControl &E) {
  return {E.Left, E.Top, E.Left + E.Width, E.Top + E.Height};
}

void NativeSetBounds(TNativeControl &E, int Left, int Top, int Width, int Height) {
  E.Left = Left, E.Top = Top, E.Width = Width, E.Height = Height;
  clipdemo_dom_set_bounds(E.Element, Left, Top, Width, Height);
}

void NativeSetParent(TNativeControl &E, TNativeControl *Parent, const std::string &Name) {
  clipdemo_dom_set_parent(E.Element, Parent ? Parent->Element : 0, Name.c_str());
}

void NativeSetText(TNativeControl &E, const std::string &Text) {
  if (E.Kind != TElementKind::Picture && E.Kind != TElementKind::ListBox)
    clipdemo_dom_set_text(E.Element, Text.c_str());
}

void NativeSetMarkedLines(TNativeControl &Label, int First, int Count) {
  clipdemo_dom_set_marked(Label.Element, First, Count);
}

void NativeSetWordWrap(TNativeControl &Label, bool Wrap) {
  clipdemo_dom_set_wrap(Label.Element, Wrap ? 1 : 0);
}

void NativeSetAnnounced(TNativeControl &Label, bool Announced) {
  clipdemo_dom_set_attribute(Label.Element, "aria-live", Announced ? "polite" : "off");
}

// The page scrolls itself: a form's block keeps its elements where they are.
void NativeSetAutoScroll(TNativeControl &, bool) {}
int NativeScrollBarWidth(const TNativeControl &) {
  return 0;
}

// The page lays its forms out in its own flow; no screen bounds them.
TScreenArea NativeScreenArea(const TNativeControl &) {
  constexpr int Far = 1 << 24;
  return {{-Far, -Far, Far, Far}, 1};
}

void NativeSetAccessibleName(TNativeControl &E, const std::string &Name) {
  clipdemo_dom_set_attribute(E.Element, "aria-label", Name.c_str());
}

void NativeSetAccessibleDescription(TNativeControl &E, const std::string &Description) {
  clipdemo_dom_set_attribute(E.Element, "aria-description", Description.c_str());
}

void NativeSetBorderStyle(TNativeControl &, TFormBorderStyle) {}

void NativeSetClientSize(TNativeControl &Form, TFormBorderStyle, int Width, int Height) {
  NativeSetBounds(Form, Form.Left, Form.Top, Width, Height);
}

void NativeSetScreenPosition(TNativeControl &Form, int Left, int Top) {
  Form.Left = Left, Form.Top = Top;
}

void NativeSetLook(TNativeControl &Form, TColor Color, const TFont &Font) {
  clipdemo_dom_set_font(Form.Element, Font.Name.c_str(), Font.Height, Font.Style,
                        ColorToPixel(Font.Color));
  clipdemo_dom_set_background(Form.Element, ColorToPixel(Color));
}

void NativeSetFocusOrder(TNativeControl &Form, const std::vector<TNativeControl *> &Buttons) {
  std::vector<int> Elements;
  Elements.reserve(Buttons.size());
  for (const TNativeControl *Button : Buttons) Elements.push_back(Button->Element);
  clipdemo_dom_set_focus_order(Form.Element, Elements.data(), static_cast<int>(Elements.size()));
}

// The first button in the focus order gets the focus, unless another form has it.
void NativeShow(TNativeControl &Form, const std::string &Name) {
  clipdemo_dom_show(Form.Element, Name.c_str());
  FlushPictures();
}

bool NativeVisible(const TNativeControl &Form) {
  return clipdemo_dom_visible(Form.Element) != 0;
}

void NativeHide(TNativeControl &Form) {
  clipdemo_dom_hide(Form.Element);
}

// A page cannot close itself: the main form's end puts a notice in the form's place, after
// which nothing on it responds.
void NativeEnd(TNativeControl &Form) {
  clipdemo_dom_end(Form.Element);
}

// A click with the mouse, or Enter or Space on the focused button, as the page reports it.
// A key the form reports, before the focused element sees it: 1 when the form used it.
extern "C" EMSCRIPTEN_KEEPALIVE int clipdemo_web_key(void *Form, int Key, unsigned Shift) {
  auto Code = static_cast<unsigned short>(Key);
  DeliverEvent([&] { static_cast<TForm *>(static_cast<TControl *>(Form))->KeyDown(Code, Shift); });
  return Code == 0 ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_click(void *Button) {
  DeliverEvent([&] { static_cast<TButton *>(static_cast<TControl *>(Button))->Click(); });
}

std::string NativeEditText(const TNativeControl &Edit) {
  std::string Text(64, '\0');
  int Length = clipdemo_dom_edit_text(Edit.Element, Text.data(), static_cast<int>(Text.size()));
  if (Length >= static_cast<int>(Text.size())) {
    Text.resize(static_cast<size_t>(Length) + 1);
    Length = clipdemo_dom_edit_text(Edit.Element, Text.data(), static_cast<int>(Text.size()));
  }
  Text.resize(static_cast<size_t>(Length));
  return Text;
}

void NativeSelectAll(TNativeControl &Edit) {
  clipdemo_dom_select_all(Edit.Element);
}

// Enter in a text field, as the page reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_accept(void *Edit) {
  DeliverEvent([&] { static_cast<TEdit *>(static_cast<TControl *>(Edit))->Accept(); });
}

void NativeSetData(TNativeControl &E, const std::string &Name, const std::string &Value) {
  clipdemo_dom_set_attribute(E.Element, ("data-" + Name).c_str(), Value.c_str());
}

void NativeSetHidden(TNativeControl &E, bool Hidden) {
  clipdemo_dom_set_hidden(E.Element, Hidden ? 1 : 0);
}

void NativeSetFocus(TNativeControl &E) {
  clipdemo_dom_focus(E.Element);
}
