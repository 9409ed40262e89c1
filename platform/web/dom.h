// The page's side of the browser backend, as the C++ side calls it: one function per request
// to ClipDemoPage in page.js. Elements are named by the handles that Create returns.
#pragma once

#include <cstdint>

extern "C" {
// Kind is a TElementKind; Owner is the control the element's events are reported for.
int clipdemo_dom_create(int Kind, void *Owner);
void clipdemo_dom_destroy(int Element);
void clipdemo_dom_set_bounds(int Element, int Left, int Top, int Width, int Height);
// Places Element in Parent (0: takes it out of the page) under the id Name.
void clipdemo_dom_set_parent(int Element, int Parent, const char *Name);
void clipdemo_dom_set_text(int Element, const char *Text);
// A text field's text into Buffer (Size bytes, cut short and ended by a 0), and its length in
// bytes; and the whole text selected.
int clipdemo_dom_edit_text(int Edit, char *Buffer, int Size);
void clipdemo_dom_select_all(int Edit);
// A label's lines First .. First + Count - 1 bold.
void clipdemo_dom_set_marked(int Label, int First, int Count);
// A label's long lines wrapped at spaces, or kept on one line and cut off.
void clipdemo_dom_set_wrap(int Label, int Wrap);
// A list box's item added at the end, all items removed, the item Index selected (-1: none).
void clipdemo_dom_list_add(int List, const char *Item);
void clipdemo_dom_list_clear(int List);
void clipdemo_dom_list_select(int List, int Index);
// Text on the clipboard, while the page handles the user's click.
void clipdemo_dom_copy_text(const char *Text);
// clipdemo_web_flush is called once the program's code running now returns.
void clipdemo_dom_flush_soon();
void clipdemo_dom_set_attribute(int Element, const char *Name, const char *Value);
// The element hidden (1) or shown again (0); a hidden one is passed by in the focus order.
void clipdemo_dom_set_hidden(int Element, int Hidden);
void clipdemo_dom_focus(int Element);
void clipdemo_dom_set_font(int Element, const char *Name, int Height, unsigned Style,
                           uint32_t Color);
void clipdemo_dom_set_background(int Element, uint32_t Pixel);
void clipdemo_dom_set_focus_order(int Form, const int *Buttons, int Count);
void clipdemo_dom_show(int Element, const char *Name);
int clipdemo_dom_visible(int Element);
void clipdemo_dom_hide(int Element);
void clipdemo_dom_end(int Form);
void clipdemo_dom_fail(const char *Message);
void clipdemo_dom_running();
// Puts the columns Left .. Left + BoxWidth - 1 of the first BoxHeight rows of a band of the
// picture, Width x Rows pixels held as RGBA bytes at Rgba, on the element's canvas at row Top.
void clipdemo_dom_paint(int Element, const uint32_t *Rgba, int Width, int Rows, int Top, int Left,
                        int BoxWidth, int BoxHeight);
int clipdemo_dom_text_width(const char *Text, const char *Font, int Height, unsigned Style);
int clipdemo_dom_text_height(const char *Font, int Height, unsigned Style);
// The text through the browser's canvas text into the bitmap of 0xFFRRGGBB words at Bits,
// inside the box (BoxLeft, BoxTop, BoxRight, BoxBottom) only.
void clipdemo_dom_text_out(uint32_t *Bits, int Stride, int X, int Y, const char *Text,
                           const char *Font, int Height, unsigned Style, uint32_t Color,
                           uint32_t Back, int BoxLeft, int BoxTop, int BoxRight, int BoxBottom);
}
