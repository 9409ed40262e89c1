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

class TImage;
class TLabel;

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
  // The client size the stored layout gives.
  int LayoutWidth() const { return FLayoutWidth; }
  int LayoutHeight() const { return FLayoutHeight; }
  // Whether the client scrolls over the controls where it is smaller than they need (the
  // layout's AutoScroll, read before the controls are made: see NativeSetAutoScroll).
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool Scroll);
  // The controls the layout made, in its order.
  const std::vector<TControl *> &Controls() const { return FControls; }
  // Rearranges the controls from the layout's places for a client Width wide (FitLayout,
  // layout_fit.h): Picture, one of them, gives up width and is shown stretched, and the labels
  // narrowed wrap. A Width the layout fits in puts everything back where the layout has it.
  // The client's size is left as it is.
  void FitToWidth(TImage &Picture, int Width);
  // The narrowest client width FitToWidth takes Picture's layout to (NarrowestFitWidth).
  int NarrowestWidth(const TImage &Picture) const;
  // The client size the controls need where they stand now: their bounding box with the
  // margins at its left and top repeated at its right and bottom.
  int ContentWidth() const;
  int ContentHeight() const;
  // Puts the form beside Main on Main's screen where its layout puts it (its offset from Main's
  // layout position, at the screen's scale) if there is room, by the rules of TWindowPlace
  // PlaceBeside (screen_place.h). Where there is none it takes the room at Main's right, or
  // left, at least NarrowestWidth(Shrinkable) wide, its layout fitted to that width
  // (FitToWidth); a form taller than the screen's room is made as tall as that room and
  // scrolls (AutoScroll), a vertical scroll bar's width added where the screen allows, or else
  // taken from the fitted width. From the layout's position, size and places every time.
  void PlaceBeside(const TForm &Main, TImage &Shrinkable);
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
  bool FAutoScroll = false;
  int FLayoutLeft = 0, FLayoutTop = 0, FLayoutWidth = 0, FLayoutHeight = 0;
  std::vector<TControl *> FControls;
  std::vector<TRect> FLayoutBounds;  // one per control
  std::vector<TLabel *> FFitWrapped; // labels FitToWidth made wrap
  int FScreenLeft = 0, FScreenTop = 0;
  bool FMainForm = false;
};
