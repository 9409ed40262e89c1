/*
 * An in-memory backend: elements and timers are heap records that the library makes and frees
 * through these functions, and most setters only store their value on the record for tests to
 * read. One shared THeadlessRecord collects drawn texts, reported failures, clipboard texts,
 * scripted events and the program's focus request, and HeadlessReset empties it. Timers fire only
 * when a test calls HeadlessTick, and NativeRun delivers the scripted events until the main form
 * ends. The Headless helpers at the end hand a test's typing and pointer actions to the controls
 * through the same entry points a toolkit backend calls.
 */
#include "platform/edit.h"
#include "platform/headless/headless.h"
#include "platform/image.h"
#include "platform/timer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Whether the main form has ended since the program started: NativeEnd is for it alone.
bool MainFormEnded = false;

} // namespace

// A function-local static, so the record exists on first use, and HeadlessReset replaces it as a
// whole.
THeadlessRecord &Headless() {
  static THeadlessRecord Record;
  return Record;
}

// Restores every default, including the 1920x1080 screen and no focused element; the timer list
// and MainFormEnded are kept outside the record, so they survive a reset.
void HeadlessReset() {
  Headless() = THeadlessRecord{};
}

// A positive Height is the line height as it stands. Otherwise -Height is scaled by 13/11 and
// rounded to nearest by the +5: -11 gives (143 + 5) / 11 = 13. The floor of 1 covers Height 0.
int HeadlessLineHeight(const TFont &Font) {
  return Font.Height > 0 ? Font.Height : std::max(1, (-Font.Height * 13 + 5) / 11);
}

// Half the line, rounded up: a 13-pixel line gives 7.
int HeadlessAdvance(const TFont &Font) {
  return (HeadlessLineHeight(Font) + 1) / 2;
}

// The caller owns the new element and frees it with NativeDestroy; every other field keeps its
// default.
TNativeControl *NativeCreate(TElementKind Kind, TControl &Owner) {
  auto *Element = new TNativeControl;
  Element->Kind = Kind;
  Element->Owner = &Owner;
  return Element;
}

// The recorded focus is cleared first, so Headless().Focused never points at a freed element.
void NativeDestroy(TNativeControl *Element) {
  if (Headless().Focused == Element) Headless().Focused = nullptr;
  delete Element;
}

// For a form, the origin is its screen position from NativeSetScreenPosition; for any other
// element it is Left and Top. Width and Height come from NativeSetBounds or, for a form, from
// NativeSetClientSize.
TRect NativeBounds(const TNativeControl &E) {
  const int Left = E.Kind == TElementKind::Form ? E.ScreenLeft : E.Left;
  const int Top = E.Kind == TElementKind::Form ? E.ScreenTop : E.Top;
  return {Left, Top, Left + E.Width, Top + E.Height};
}

void NativeSetBounds(TNativeControl &E, int Left, int Top, int Width, int Height) {
  E.Left = Left, E.Top = Top, E.Width = Width, E.Height = Height;
}

void NativeSetParent(TNativeControl &E, TNativeControl *Parent, const std::string &Name) {
  E.Parent = Parent;
  E.Id = Name;
}

// New text drops a select-all, as typing over the field would.
void NativeSetText(TNativeControl &E, const std::string &Text) {
  E.Text = Text;
  E.Selected = false;
}

void NativeSetAccessibleName(TNativeControl &E, const std::string &Name) {
  E.AccessibleName = Name;
}

void NativeSetAccessibleDescription(TNativeControl &E, const std::string &Description) {
  E.AccessibleDescription = Description;
}

// A repeated Name overwrites the earlier value.
void NativeSetData(TNativeControl &Element, const std::string &Name, const std::string &Value) {
  Element.Data[Name] = Value;
}

void NativeSetHidden(TNativeControl &E, bool Hidden) {
  E.Hidden = Hidden;
}

// Only the request is recorded; no element changes.
void NativeSetFocus(TNativeControl &E) {
  Headless().Focused = &E;
}

void NativeSetMarkedLines(TNativeControl &Label, int First, int Count) {
  Label.MarkedFirst = First, Label.MarkedCount = Count;
}

void NativeSetAnnounced(TNativeControl &Label, bool Announced) {
  Label.Announced = Announced;
}

void NativeSetWordWrap(TNativeControl &Label, bool Wrap) {
  Label.WordWrap = Wrap;
}

namespace {

// Kept in order of creation, which is the order HeadlessTick fires them.
std::vector<TNativeTimer *> &Timers() {
  static std::vector<TNativeTimer *> All;
  return All;
}

} // namespace

// Starts disabled, with interval 0, until NativeTimerSet.
TNativeTimer *NativeTimerCreate(TTimer &Owner) {
  auto *Timer = new TNativeTimer{&Owner};
  Timers().push_back(Timer);
  return Timer;
}

void NativeTimerSet(TNativeTimer &Timer, bool Enabled, int Interval) {
  Timer.Enabled = Enabled, Timer.Interval = Interval;
}

void NativeTimerDestroy(TNativeTimer *Timer) {
  std::erase(Timers(), Timer);
  delete Timer;
}

// Interval plays no part: one tick fires each enabled timer once. The membership check skips a
// timer freed by an earlier handler in the same tick. Timers made during the tick wait for the
// next one.
void HeadlessTick() {
  // A copy: a handler may make or free timers.
  const std::vector<TNativeTimer *> Now = Timers();
  for (TNativeTimer *Timer : Now)
    if (std::find(Timers().begin(), Timers().end(), Timer) != Timers().end() && Timer->Enabled)
      Timer->Owner->Timer();
}

// Every form gets the same area, the one the test put in Screen.
TScreenArea NativeScreenArea(const TNativeControl &) {
  return Headless().Screen;
}

void NativeSetBorderStyle(TNativeControl &Form, TFormBorderStyle Style) {
  Form.BorderStyle = Style;
}

// The border style is ignored, so the client size is stored as the element's whole size.
void NativeSetClientSize(TNativeControl &Form, TFormBorderStyle, int Width, int Height) {
  Form.Width = Width, Form.Height = Height;
}

void NativeSetAutoScroll(TNativeControl &Form, bool Scroll) {
  Form.AutoScroll = Scroll;
}

// The desktop toolkit's default style's.
int NativeScrollBarWidth(const TNativeControl &) {
  return HeadlessScrollBarWidth;
}

void NativeSetScreenPosition(TNativeControl &Form, int Left, int Top) {
  Form.ScreenLeft = Left, Form.ScreenTop = Top;
}

void NativeSetLook(TNativeControl &Form, TColor Color, const TFont &Font) {
  Form.Color = Color;
  Form.Font = Font;
}

void NativeSetFocusOrder(TNativeControl &Form, const std::vector<TNativeControl *> &Buttons) {
  Form.FocusOrder = Buttons;
}

// The name the form is shown under replaces its Id.
void NativeShow(TNativeControl &Form, const std::string &Name) {
  Form.Id = Name;
  Form.Shown = true;
}

bool NativeVisible(const TNativeControl &Form) {
  return Form.Shown;
}

void NativeHide(TNativeControl &Form) {
  Form.Shown = false;
}

// Setting MainFormEnded makes NativeRun return 0 after the event now running.
void NativeEnd(TNativeControl &Form) {
  Form.Shown = false;
  Form.Ended = true;
  MainFormEnded = true;
}

void NativePictureChanged(TNativeControl &Picture, const TBitmap &, const TRect &Box) {
  Picture.Changed.push_back(Box);
}

// Each code point gets one advance: "héllo" has 5 code points in 6 bytes, so with a 13-pixel line
// it measures 5 × 7 = 35.
int NativeTextWidth(const TFont &Font, const std::string &Text) {
  // Code points: every byte but UTF-8's continuation bytes.
  const auto Count = std::count_if(Text.begin(), Text.end(), [](char C) {
    // Continuation bytes have the form 10xxxxxx, so masking the top two bits and comparing with
    // 0x80 picks them out.
    return (static_cast<unsigned char>(C) & 0xC0) != 0x80;
  });
  return static_cast<int>(Count) * HeadlessAdvance(Font);
}

int NativeTextHeight(const TFont &Font) {
  return HeadlessLineHeight(Font);
}

// The colour and the frame buffer are not used; only the text, its position, font and clip box are
// kept.
void NativeTextOut(TFrameBuffer &, int X, int Y, const std::string &Text, const TFont &Font,
                   uint32_t, const TRect &Box) {
  Headless().Texts.push_back({X, Y, Text, Font, Box});
}

// Gives the desktop toolkit's default palette, so colours in pictures match the desktop's.
uint32_t NativeSystemColor(TSystemColor Role) {
  return DefaultSystemColor(Role);
}

// Clears MainFormEnded, so each start begins a fresh run.
TNativeApplication *NativeStart(int &, char **, const TProgramIdentity &Program) {
  MainFormEnded = false;
  return new TNativeApplication{Program};
}

void NativeStop(TNativeApplication *App) {
  delete App;
}

// The scripted events, in order, until the main form ends: status 0 then, as a closed window
// gives, and 1 when they run out with it still open (the user never closed it).
std::optional<int> NativeRun(TNativeApplication *) {
  // Swapping takes the events out of the record, so each one runs once, and any event a handler
  // queues meanwhile stays for a later run.
  std::vector<std::function<void()>> Events;
  Events.swap(Headless().Events);
  for (const std::function<void()> &Event : Events) {
    Event();
    // Checked after each event, so nothing scripted after the main form's end is delivered.
    if (MainFormEnded) return 0;
  }
  return MainFormEnded ? 0 : 1;
}

// Kept for the tests, and also written to standard error, one line each.
void NativeReportFailure(const std::string &Line) {
  Headless().Reported.push_back(Line);
  std::fprintf(stderr, "%s\n", Line.c_str());
}

std::string NativeEditText(const TNativeControl &Edit) {
  return Edit.Text;
}

// NativeSetText clears this again.
void NativeSelectAll(TNativeControl &Edit) {
  Edit.Selected = true;
}

// The whole text is replaced through NativeSetText, which also drops any select-all. Accept runs
// only after the new text is in place.
void HeadlessType(TEdit &Edit, const std::string &Text, bool Enter) {
  NativeSetText(Edit.Native(), Text);
  if (Enter) Edit.Accept();
}

// These call the picture's own entry points, so its drag, release and leave rules apply just as
// under a toolkit.
void HeadlessPointerMove(TImage &Image, int X, int Y, TShiftState Shift) {
  Image.PointerMoved(Shift, X, Y);
}

void HeadlessPress(TImage &Image, int X, int Y, TMouseButton Button, TShiftState Shift) {
  Image.PointerPressed(Button, Shift, X, Y);
}

void HeadlessRelease(TImage &Image, int X, int Y, TShiftState Shift) {
  Image.PointerReleased(Shift, X, Y);
}

void HeadlessPointerLeave(TImage &Image) {
  Image.PointerLeft();
}
