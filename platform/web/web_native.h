// The browser backend, on Emscripten: the page element behind each control, which the backend
// and its tests reach through. page.js is the page's side of it.
//
// Implemented: elements as the page's <div>, <canvas>, <button>, <input> and <select>, their
// bounds, parents, ids, texts and accessible names (aria-label, aria-description), labels (a
// <div> of one <span> per line, a polite live region unless told to be silent, the marked
// lines bold, long lines wrapped when told), text fields (an <input type=text> whose keys the form
// leaves alone), list boxes (a <select> shown as a list, its options the items, its change the
// user's pick), the clipboard (the browser's, written from the user's click, by an older way where
// that is refused), the form's look (face colour and font, the buttons and labels inheriting it),
// the focus order (Tab, Shift+Tab and the arrows stay among the form's buttons and lists; a list
// keeps its own arrows), the form's keys (a capturing listener on its <div>), show,
// hide and end (the main form's end takes the other forms off the page too), timers (the
// browser's intervals), the pictures' changed boxes (put on the canvas once per event, or,
// for changes made outside one, such as at an animation frame, once that code returns), the
// pointer's moves and leaving over them (pointermove, pointerleave), text
// through the browser's canvas text and the font the page ships, system colours, running, and
// failures (on the page and on standard error). Left out, each for want of anything to act on in a
// page: the border style (a block of the page has no frame for the user to resize), the screen
// position (the page places the form in its own flow; it is kept, so that Left and Top read back as
// set). A form's caption is shown in a bar at the top of its block, as a dialog's title bar shows
// it; the page's own title is the page's. Starting
// has nothing to start: the page is the toolkit, and its own loop delivers the events once Run
// returns.
// A quiet label's live region is off; the screen's area is left out too: no screen bounds the
// page's flow. So are a form's scrolling, as the page itself scrolls, and a picture stretched to
// other bounds than its bitmap's, which only a form fitted to a narrow screen asks for: the
// canvas takes the bounds' size, and shows the bitmap's top-left part. A control's data are its
// element's data-* attributes; a hidden control is the element hidden, passed by in the focus
// order; the program's focus request is the element's. No exception is caught
// (platform/web/CMakeLists.txt says why): a layout that does not fit its form, which the other
// backends report, ends the program here like any other throw.
#pragma once

#include "platform/control.h"
#include "platform/native.h"
#include "platform/web/dom.h"

#include <vector>

struct TNativeControl {
  TElementKind Kind = TElementKind::Form;
  TControl *Owner = nullptr;
  int Element = 0; // the page's handle
  int Left = 0, Top = 0, Width = 0, Height = 0;
  // A picture's: the bitmap it shows and the boxes changed since it was last put on its canvas.
  const TBitmap *Bitmap = nullptr;
  std::vector<TRect> Dirty;
};

inline int ElementOf(const TControl &Control) {
  return Control.Native().Element;
}
