// The headless backend's elements and records: what the library asked of it, for the tests
// that run forms with no toolkit and no display.
#pragma once

#include "platform/native.h"

#include <functional>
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
  int ScreenLeft = 0, ScreenTop = 0;
  TColor Color = clBtnFace;
  TFont Font;
  std::vector<TNativeControl *> FocusOrder;
  bool Shown = false, Ended = false;
  // A picture's: every box it was told had changed, in order.
  std::vector<TRect> Changed;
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
  std::vector<std::string> Reported; // lines said through NativeReportFailure
  // What the event loop delivers, in order, once Run shows the main form; the loop ends when
  // the main form does, or when these run out.
  std::vector<std::function<void()>> Events;
};
THeadlessRecord &Headless();
void HeadlessReset();

// The headless font: a fixed pitch, half the line a character, and the line 13 pixels for
// the form's 8-point font (13/11 of the em).
int HeadlessLineHeight(const TFont &Font);
int HeadlessAdvance(const TFont &Font);
