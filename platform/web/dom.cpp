/*
 * Each C call of dom.h is forwarded to the matching ClipDemoPage method by an EM_JS body that runs
 * as JavaScript. C strings become JavaScript strings through UTF8ToString. Pointers such as Rgba,
 * Bits and Buttons cross as byte addresses in the module's memory, so the page works on the
 * program's own buffers rather than on copies.
 */
#include "platform/web/dom.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, clipdemo_dom_create, (int Kind, void *Owner), {
  return ClipDemoPage.create(Kind, Owner);
});
EM_JS(void, clipdemo_dom_destroy, (int Element), {
  ClipDemoPage.destroy(Element);
});
EM_JS(void, clipdemo_dom_set_bounds, (int Element, int Left, int Top, int Width, int Height), {
  ClipDemoPage.setBounds(Element, Left, Top, Width, Height);
});
EM_JS(void, clipdemo_dom_set_parent, (int Element, int Parent, const char *Name), {
  ClipDemoPage.setParent(Element, Parent, UTF8ToString(Name));
});
EM_JS(void, clipdemo_dom_set_text, (int Element, const char *Text), {
  ClipDemoPage.setText(Element, UTF8ToString(Text));
});
// Buffer gets the text cut to Size bytes, the last of them the ending 0, but the return value is
// the full UTF-8 length, so a return of Size or more means the text was cut. For "héllo" (6 bytes)
// and Size 4, Buffer gets "hé" and a 0, and 6 comes back.
EM_JS(int, clipdemo_dom_edit_text, (int Edit, char *Buffer, int Size), {
  const Text = ClipDemoPage.editText(Edit);
  stringToUTF8(Text, Buffer, Size);
  return lengthBytesUTF8(Text);
});
EM_JS(void, clipdemo_dom_select_all, (int Edit), {
  ClipDemoPage.selectAll(Edit);
});
EM_JS(void, clipdemo_dom_set_marked, (int Label, int First, int Count), {
  ClipDemoPage.setMarked(Label, First, Count);
});
EM_JS(void, clipdemo_dom_set_wrap, (int Label, int Wrap), {
  ClipDemoPage.setWrap(Label, Wrap);
});
EM_JS(void, clipdemo_dom_list_add, (int List, const char *Item), {
  ClipDemoPage.listAdd(List, UTF8ToString(Item));
});
EM_JS(void, clipdemo_dom_list_clear, (int List), {
  ClipDemoPage.listClear(List);
});
EM_JS(void, clipdemo_dom_list_select, (int List, int Index), {
  ClipDemoPage.listSelect(List, Index);
});
EM_JS(void, clipdemo_dom_copy_text, (const char *Text), {
  ClipDemoPage.copyText(UTF8ToString(Text));
});
EM_JS(void, clipdemo_dom_flush_soon, (), {
  ClipDemoPage.flushSoon();
});
EM_JS(void, clipdemo_dom_set_attribute, (int Element, const char *Name, const char *Value), {
  ClipDemoPage.setAttribute(Element, UTF8ToString(Name), UTF8ToString(Value));
});
// Hidden arrives as an int and is passed on as a true boolean, so any nonzero value hides.
EM_JS(void, clipdemo_dom_set_hidden, (int Element, int Hidden), {
  ClipDemoPage.setHidden(Element, Hidden !== 0);
});
EM_JS(void, clipdemo_dom_focus, (int Element), {
  ClipDemoPage.focus(Element);
});
EM_JS(void, clipdemo_dom_set_font,
      (int Element, const char *Name, int Height, unsigned Style, uint32_t Color), {
  ClipDemoPage.setFont(Element, UTF8ToString(Name), Height, Style, Color);
});
EM_JS(void, clipdemo_dom_set_background, (int Element, uint32_t Pixel), {
  ClipDemoPage.setBackground(Element, Pixel);
});
EM_JS(void, clipdemo_dom_set_focus_order, (int Form, const int *Buttons, int Count), {
  ClipDemoPage.setFocusOrder(Form, Buttons, Count);
});
EM_JS(void, clipdemo_dom_show, (int Element, const char *Name), {
  ClipDemoPage.show(Element, UTF8ToString(Name));
});
// The page's answer, whatever its type, is folded to 1 or 0 for the int return.
EM_JS(int, clipdemo_dom_visible, (int Element), {
  return ClipDemoPage.visible(Element) ? 1 : 0;
});
EM_JS(void, clipdemo_dom_hide, (int Element), {
  ClipDemoPage.hide(Element);
});
EM_JS(void, clipdemo_dom_end, (int Form), {
  ClipDemoPage.end(Form);
});
EM_JS(void, clipdemo_dom_fail, (const char *Message), {
  ClipDemoPage.fail(UTF8ToString(Message));
});
EM_JS(void, clipdemo_dom_running, (), {
  ClipDemoPage.running();
});
// Rgba crosses as an address, so the band is read in place; Width and Rows describe the whole
// band, and the other four pick the rows and columns that go on the canvas.
EM_JS(void, clipdemo_dom_paint,
      (int Element, const uint32_t *Rgba, int Width, int Rows, int Top, int Left,
       int BoxWidth, int BoxHeight), {
  ClipDemoPage.paint(Element, Rgba, Width, Rows, Top, Left, BoxWidth, BoxHeight);
});
EM_JS(int, clipdemo_dom_text_width,
      (const char *Text, const char *Font, int Height, unsigned Style), {
  return ClipDemoPage.textWidth(UTF8ToString(Text), UTF8ToString(Font), Height, Style);
});
EM_JS(int, clipdemo_dom_text_height, (const char *Font, int Height, unsigned Style), {
  return ClipDemoPage.textHeight(UTF8ToString(Font), Height, Style);
});
// Bits crosses as an address as well, so the text is drawn straight into the caller's frame
// buffer.
EM_JS(void, clipdemo_dom_text_out,
      (uint32_t *Bits, int Stride, int X, int Y, const char *Text, const char *Font, int Height,
       unsigned Style, uint32_t Color, uint32_t Back, int BoxLeft, int BoxTop, int BoxRight,
       int BoxBottom), {
  ClipDemoPage.textOut(Bits, Stride, X, Y, UTF8ToString(Text), UTF8ToString(Font), Height,
                       Style, Color, Back, BoxLeft, BoxTop, BoxRight, BoxBottom);
});
// clang-format on
