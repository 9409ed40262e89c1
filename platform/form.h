// A top-level window built from a stored layout. Creating it reads the layout, makes the
// components it names, binds them and the handlers to what the form publishes, and only then
// raises OnCreate.
#pragma once

#include "platform/border_style.h"
#include "platform/color.h"
#include "platform/control.h"
#include "platform/events.h"
#include "platform/font.h"
#include "platform/layout_reader.h"
#include "platform/published.h"
#include "platform/screen_place.h"

#include <string>
#include <string_view>
#include <vector>

class TForm : public TControl {
public:
  explicit TForm(TComponent *Owner);

  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string &Caption);
  TColor Color = clBtnFace;
  TFont Font;
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Style);
  int ClientWidth() const { return Width(); }
  int ClientHeight() const { return Height(); }
  void SetClientSize(int Width, int Height);
  // Where the window's frame goes on the screen.
  void SetPosition(int Left, int Top);
  // Tab and Shift+Tab move through Controls (buttons, text fields and list boxes) in this
  // order; the first
  // has the focus at start.
  void SetFocusOrder(const std::vector<TControl *> &Controls);
  TNotifyEvent OnCreate;
  // The keys the backend reports (platform/native.h) while the form or one of its controls
  // has the focus, before the focused control sees them.
  TKeyEvent OnKeyDown;
  // What the backend calls with such a key; Key is 0 afterwards if the handler used it.
  void KeyDown(unsigned short &Key, TShiftState Shift);

  // Reads the stored layout (ReadLayout), binds what it names to what the form publishes,
  // then raises OnCreate. Throws ELayoutError: for a malformed layout, a component or handler
  // of the layout that the form does not publish, and one published that the layout lacks.
  void Create();
  void Show();
  bool Visible() const;
  // Closes the window; closing the application's main form ends the application.
  void Close();
  // Whether this is the application's main form, the first it built, which it marks so; a
  // form made by itself (a test's) is not.
  bool IsMainForm() const { return FMainForm; }

  // Where SetPosition last put the frame, in the screen's pixels.
  int ScreenLeft() const { return FScreenLeft; }
  int ScreenTop() const { return FScreenTop; }
  // The screen the form is on: what windows may take of it (NativeScreenArea).
  TScreenArea ScreenArea() const;

  // The class name the layout is stored under, for messages.
  virtual std::string ClassName() const = 0;

protected:
  virtual void Publish(TPublished &P) = 0;
  virtual std::string_view StoredLayout() const = 0;

private:
  friend class TApplication; // marks its main form
  void Bind(const TLayout &Layout, TPublished &Published);

  std::string FCaption;
  TFormBorderStyle FBorderStyle = bsSizeable;
  int FScreenLeft = 0, FScreenTop = 0;
  bool FMainForm = false;
};
