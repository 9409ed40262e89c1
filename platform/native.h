// What a backend provides: the whole of it. The classes of the library (TControl, TButton,
// TImage, TLabel, TEdit, TForm, TCanvas's text, TApplication) are defined once, in platform/,
// against this list; a backend (qt/, web/, headless/) defines these functions and the two types
// below, and nothing else of the library. Each backend says at the top of the header that defines
// its TNativeControl (qt/qt_widget.h, web/web_native.h, headless/headless.h) which of them it
// carries out and which it leaves without effect, and why.
//
// Every function runs on the one thread of the program. Coordinates are pixels of a 96 dpi
// screen; a backend on a denser screen scales them itself.
#pragma once

#include "geometry/types.h"
#include "platform/border_style.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/raster.h"
#include "platform/screen_place.h"
#include "platform/system_color.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TBitmap;
class TControl;
class TTimer;

// The toolkit's element behind a control, its timer, and the toolkit itself; each backend
// defines them.
struct TNativeControl;
struct TNativeTimer;
struct TNativeApplication;

enum class TElementKind { Form, Picture, Button, Label, Edit, ListBox };

// ---- Elements
// A new element for Owner, which it reports its input to: a picture's presses through Owner's
// PointerPressed and PointerReleased and the pointer's moves through PointerMoved and PointerLeft
// (see Pictures), a button's clicks through Click(), a text field's Enter through Accept() (see
// Text fields), a list box's picks through Pick(), a form's keys through KeyDown (see Forms). Owner
// is a TForm, TImage, TButton, TLabel, TEdit or TListBox as Kind says, already of that class, and
// outlives the element.
TNativeControl *NativeCreate(TElementKind Kind, TControl &Owner);
// Removes the element from the screen and frees it; the children are gone already.
void NativeDestroy(TNativeControl *Element);
// The element's rectangle on its parent, or a form's client size (and its screen position).
TRect NativeBounds(const TNativeControl &Element); // Left, Top, Left + Width, Top + Height
void NativeSetBounds(TNativeControl &Element, int Left, int Top, int Width, int Height);
// Puts Element on Parent (null: on no parent); Name is what the page's tests find it by.
void NativeSetParent(TNativeControl &Element, TNativeControl *Parent, const std::string &Name);
// A button's caption, a label's text (lines apart by '\n'), a text field's text, or a form's
// window title.
void NativeSetText(TNativeControl &Element, const std::string &Text);
// What assistive technology calls the element, and says of it.
void NativeSetAccessibleName(TNativeControl &Element, const std::string &Name);
void NativeSetAccessibleDescription(TNativeControl &Element, const std::string &Description);

// A named value of the element for what reads the program's elements from outside it (on the
// page, its data-Name attribute). Name is lower-case letters, digits and '-'.
void NativeSetData(TNativeControl &Element, const std::string &Name, const std::string &Value);
// A control of a form (not a form) hidden, or shown again: hidden, it takes no room on the
// screen and no focus, and the focus order passes it by.
void NativeSetHidden(TNativeControl &Element, bool Hidden);
// The keyboard focus to a form's button, text field or list box.
void NativeSetFocus(TNativeControl &Element);

// ---- Forms
void NativeSetBorderStyle(TNativeControl &Form, TFormBorderStyle Style);
// The client area's size; a bsDialog form cannot then be resized by the user.
void NativeSetClientSize(TNativeControl &Form, TFormBorderStyle Style, int Width, int Height);
// Scroll true: the form's elements lie on a content area as large as their bounding box with
// the leftmost element's left edge as the margin at the right, and the topmost's top edge at
// the bottom; where the client area is smaller than that, it shows part of it and scrolls
// (a scroll bar on each side that does not fit), and a control that takes the focus is
// scrolled into view. Set before the elements are put on the form. Forms start unscrolled:
// their elements lie on the client area itself.
void NativeSetAutoScroll(TNativeControl &Form, bool Scroll);
// How much of a scrolled form's client width its vertical scroll bar takes (0 where a form's
// client never shows one).
int NativeScrollBarWidth(const TNativeControl &Form);
// Where the window's frame goes on the screen, in the screen's own pixels.
void NativeSetScreenPosition(TNativeControl &Form, int Left, int Top);
// The face colour and the font of the form and its buttons.
void NativeSetLook(TNativeControl &Form, TColor Color, const TFont &Font);
// Tab and Shift+Tab move through Buttons (the form's buttons, text fields and list boxes) in
// this order, and round, and so do the arrows between buttons; the first has the focus when
// the form is shown.
void NativeSetFocusOrder(TNativeControl &Form, const std::vector<TNativeControl *> &Buttons);
void NativeShow(TNativeControl &Form, const std::string &Name);
bool NativeVisible(const TNativeControl &Form);
// A form closed that is not the main form: it goes from the screen and may be shown again.
void NativeHide(TNativeControl &Form);
// The main form closed: the program ends, as far as the backend can end it.
void NativeEnd(TNativeControl &Form);

// While the form or any of its elements has the focus, each press of Space, End, Home, Left,
// Right, Up, Down, Escape and the digits 1 to 7 (the keys of the main row or the keypad, in
// any keyboard layout) goes first to the form's KeyDown(Key, Shift), with Key its vk code
// (events.h);
// when KeyDown sets Key to 0 the key has been used and the focused element does not see it.
// Other keys are not reported, and none while a text field has the focus: there they type and
// move the caret.

// ---- Labels
// A label shows its text in the form's font on the form's face, from its top-left corner,
// one line per line of the text, unless told to wrap; what does not fit its box is cut off. Each
// new text is said to assistive technology politely (on the page, a polite live region).
// Lines First .. First + Count - 1 of the text are shown bold, the others plain; Count 0
// marks none. Text set later keeps the marks by line number.
void NativeSetMarkedLines(TNativeControl &Label, int First, int Count);
// Announced false: the label's new texts are not said (a readout that changes with every move
// of the pointer, a long text); it is still read when visited. Labels start announced.
void NativeSetAnnounced(TNativeControl &Label, bool Announced);
// Wrap true: a line wider than the label goes on over the next rows, broken at spaces (its
// spaces kept); the marks still count the text's own lines. Labels start unwrapped.
void NativeSetWordWrap(TNativeControl &Label, bool Wrap);

// ---- Text fields
// One line of text the user types and edits. Enter while the field has the focus calls the
// owner's Accept(); the field keeps its text and the focus.
std::string NativeEditText(const TNativeControl &Edit);
// Selects the whole text.
void NativeSelectAll(TNativeControl &Edit);

// ---- List boxes
// One line an item, in the form's font, scrolled to show the selected one. Item goes at the
// end; Index -1 selects none. The user's pick of an item (a click, or Up and Down while the
// list has the focus) goes to the owner's Pick; selecting from here reports nothing.
void NativeListAddItem(TNativeControl &List, const std::string &Item);
void NativeListClear(TNativeControl &List);
void NativeListSetIndex(TNativeControl &List, int Index);

// ---- Screens
// The part of the screen Form is on (or will be shown on) that windows may take, in the
// screen's own pixels as NativeSetScreenPosition takes them, with the screen's pixels per
// 96-dpi pixel. A backend whose forms are not placed on a screen gives an area no window
// leaves.
TScreenArea NativeScreenArea(const TNativeControl &Form);

// ---- Timers
// A timer for Owner, stopped: while enabled it calls Owner.Timer() every Interval
// milliseconds (Interval >= 0), from the event loop, as an event of its own; with Interval 0,
// each time the events waiting before it have been handled.
TNativeTimer *NativeTimerCreate(TTimer &Owner);
void NativeTimerSet(TNativeTimer &Timer, bool Enabled, int Interval);
void NativeTimerDestroy(TNativeTimer *Timer);

// ---- Pictures
// A picture that has not been drawn on yet (no bitmap) shows white, as its bitmap starts.
// The columns Box.Left .. Box.Right - 1 and rows Box.Top .. Box.Bottom - 1 of Bitmap, the
// picture the element shows, have changed (Box is never empty and lies inside the bitmap).
// The backend shows them by the end of the event being handled, and nothing else of it.
void NativePictureChanged(TNativeControl &Picture, const TBitmap &Bitmap, const TRect &Box);
// Every move of the pointer over a picture, and while it holds the pointer every move, goes to
// the owner's PointerMoved with the picture pixel that a press there would enter; the pointer
// leaving the picture (or the window) to PointerLeft. A move costs a press nothing: it is an
// event of its own, and a picture with no move handler does no work for it. A press goes to
// the owner's PointerPressed, and the release of the left button while the picture holds the
// pointer (a left press there, a touch or a pen's) to its PointerReleased, by the same rule; a
// hold the toolkit ends without a release (a touch cancelled) is a release where it was last.

// ---- The clipboard
// Text in place of what the clipboard held, for any program to paste. The page can write it
// only while it handles a click of the user's, which is where the program calls it.
void NativeSetClipboardText(const std::string &Text);

// ---- Text and colours
int NativeTextWidth(const TFont &Font, const std::string &Text);
// The font's cell: ascent plus descent.
int NativeTextHeight(const TFont &Font);
// The glyphs of Text in Font's colour with the top-left corner of its cell at (X, Y), set only
// inside Box, which lies inside both the buffer and the cell and is already filled with Back.
void NativeTextOut(TFrameBuffer &Fb, int X, int Y, const std::string &Text, const TFont &Font,
                   uint32_t Back, const TRect &Box);
// A system colour's current value on this desktop: NativeSystemColor, in system_color.h.

// ---- The application
// Who the program is, which the backend names in what it says.
struct TProgramIdentity {
  std::string Name;  // the prefix of every line it writes, "<Name>: ..."
  std::string AppId; // the desktop entry its windows belong to
};
// Starts the toolkit with the program's arguments (the toolkit takes its own). A start that
// fails calls FailToStart, which does not return. Null when a host (a test) runs the toolkit.
TNativeApplication *NativeStart(int &Argc, char **Argv, const TProgramIdentity &Program);
// Ends the toolkit; every element is gone already.
void NativeStop(TNativeApplication *App);
// Runs the event loop with the main form shown until it ends, and gives the exit status; or
// nullopt when the backend's own loop goes on delivering events after this returns (a page).
std::optional<int> NativeRun(TNativeApplication *App);
// Says Line where the program's user sees it (standard error, the page).
void NativeReportFailure(const std::string &Line);

// Defined by the library for the backends: says "<Name>: Cause" through NativeReportFailure
// and ends the process with status 1.
[[noreturn]] void FailToStart(const TProgramIdentity &Program, const std::string &Cause);
