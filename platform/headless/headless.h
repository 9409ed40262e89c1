// The headless backend: everything in memory, no toolkit, no display. It lets the form, the
// layout's binding and the program's handlers run in unit tests and records what they asked.
//
// Implemented: every element, bounds, parents, texts, labels' marked lines, whether they
// are announced and whether they wrap, whether a form scrolls, list boxes' items and
// selection, the clipboard (recorded), accessible names, the look, the focus order, show, hide
// and end, timers (they run when a test ticks them, HeadlessTick), the pictures' changed
// boxes, text metrics (a fixed pitch, see HeadlessAdvance), system colours (the desktop
// toolkit's default palette, so that pictures match the desktop's outside the text), starting,
// a run that delivers scripted events, and failures (recorded, and written to standard error).
// Left out: drawing glyphs (text is recorded, its cell is filled by the library as on every
// backend, and no pixel of ink is set), because glyphs are a font engine's and no test here
// may depend on one; keys, focus moves and pointer capture, which are the toolkits' own and
// tested on them (a test hands a key to TForm::KeyDown itself). Text fields hold their text
// and record a select-all; a test types into them and moves the pointer over pictures with the
// helpers at the end.
//
// Also the screen's area that a test sets (THeadlessRecord::Screen), quiet labels, hidden
// controls, the program's own focus requests (recorded) and the elements' data (the control
// keeps it; nothing here reads it).
//
// Its elements and records: what the library asked of it, for the tests.
#pragma once

#include "platform/events.h"
#include "platform/native.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TNativeControl {
  TElementKind Kind = TElementKind::Form;
  TControl *Owner = nullptr;
  TNativeControl *Parent = nullptr;
  std::string Id; // the name it was placed under
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text, AccessibleName, AccessibleDescription;
  // A form's.
  TFormBorderStyle BorderStyle = bsSizeable;
  bool AutoScroll = false;
  int ScreenLeft = 0, ScreenTop = 0;
  TColor Color = clBtnFace;
  TFont Font;
  std::vector<TNativeControl *> FocusOrder;
  bool Shown = false, Ended = false;
  // A picture's: every box it was told had changed, in order.
  std::vector<TRect> Changed;
  // A label's marked lines.
  int MarkedFirst = 0, MarkedCount = 0;
  // A text field's: whether its whole text is selected (set by a select-all, cleared by typing).
  bool Selected = false;
  // A label's: whether its new texts are said, and whether its long lines wrap.
  bool Announced = true;
  bool WordWrap = false;
  // A list box's items and selected item (-1: none).
  std::vector<std::string> Items;
  int ItemIndex = -1;
  bool Hidden = false;
  // The named values read from outside (NativeSetData).
  std::map<std::string, std::string> Data;
};

struct TNativeTimer {
  TTimer *Owner = nullptr;
  bool Enabled = false;
  int Interval = 0;
};

struct TNativeApplication {
  TProgramIdentity Program;
};

// Text asked to be drawn, with the box it was limited to.
struct THeadlessText {
  int X = 0, Y = 0;
  std::string Text;
  TFont Font;
  TRect Box;
};

// Everything recorded since the last HeadlessReset.
struct THeadlessRecord {
  std::vector<THeadlessText> Texts;
  std::vector<std::string> Reported;  // lines said through NativeReportFailure
  std::vector<std::string> Clipboard; // every text put on the clipboard, the last one on it
  // What the event loop delivers, in order, once Run shows the main form; the loop ends when
  // the main form does, or when these run out.
  std::vector<std::function<void()>> Events;
  // What NativeScreenArea gives, for every form: set by a test.
  TScreenArea Screen{{0, 0, 1920, 1080}, 1};
  // The element last given the focus by the program, if any.
  const TNativeControl *Focused = nullptr;
};
THeadlessRecord &Headless();
void HeadlessReset();

// One interval of every enabled timer, in the order they were made.
void HeadlessTick();

// The headless font: a fixed pitch, half the line a character, and the line 13 pixels for
// the form's 8-point font (13/11 of the em).
int HeadlessLineHeight(const TFont &Font);
// A vertical scroll bar's width, as the desktop toolkit's default style has it.
inline constexpr int HeadlessScrollBarWidth = 16;
int HeadlessAdvance(const TFont &Font);

class TEdit;
class TImage;
// The user of a text field: replaces its text by Text (typed over a selection, or into an empty
// field), then, with Enter, presses Enter in it.
void HeadlessType(TEdit &Edit, const std::string &Text, bool Enter = false);
// The pointer moved to (X, Y) of the picture, as its backend would report it; and gone off it.
void HeadlessPointerMove(TImage &Image, int X, int Y, TShiftState Shift = 0);
void HeadlessPointerLeave(TImage &Image);
// A press as the toolkit delivers it (a left one starts a drag), and the left button's release;
// the drag's moves are HeadlessPointerMove with ssLeft.
void HeadlessPress(TImage &Image, int X, int Y, TMouseButton Button = mbLeft,
                   TShiftState Shift = 0);
void HeadlessRelease(TImage &Image, int X, int Y, TShiftState Shift = 0);
