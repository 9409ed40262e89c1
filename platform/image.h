// A picture control: shows a bitmap that its canvas draws into, and reports mouse presses.
#pragma once

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/events.h"

#include <memory>

class TImage : public TControl {
public:
  explicit TImage(TComponent *Owner);
  ~TImage() override;

  // The drawing surface. Its first use makes a white bitmap of the picture's size, which the
  // control shows from then on; every change repaints only the box it touched.
  TCanvas *Canvas();
  // The bitmap, or null before the canvas was first used.
  const TBitmap *Picture() const { return FBitmap.get(); }
  // The bitmap's size: the control's, unless SetPictureSize gave another. A picture of another
  // size than the control is shown stretched to the control's bounds (a backend says how), and
  // presses and moves still come in picture pixels. A new size replaces a bitmap made
  // already by a white one.
  int PictureWidth() const { return FPictureWidth > 0 ? FPictureWidth : Width(); }
  int PictureHeight() const { return FPictureHeight > 0 ? FPictureHeight : Height(); }
  void SetPictureSize(int Width, int Height);

  // Once for every press of the left, right or middle button over the picture, a double
  // click's second press included; X and Y in picture pixels, within +-10^9. While the left
  // button is held after a press here, presses anywhere arrive too, relative to the picture.
  TMouseEvent OnMouseDown;

  // The pointer over the picture: OnMouseMove with the pixel a press there would enter, each
  // time that it moves; OnMouseLeave once when it is no longer over any of the picture's
  // pixels. While the left button holds the pointer here, a move outside is a leave.
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnMouseLeave;
  // What the backend calls: the pointer at (X, Y), by the rule of presses (anywhere while
  // the picture holds the pointer), and the pointer gone from it.
  void PointerMoved(TShiftState Shift, int X, int Y);
  void PointerLeft();

  // A drag: from a left press on the picture (a touch or a pen's is one) until that button
  // is up, each move goes to OnMouseDrag too, with the pixel a press there would enter wherever
  // the pointer is (within +-10^9, as presses); the release, wherever it is, to OnMouseUp by
  // the same rule, once. A move that finds the left button up ends the drag there, for a
  // release that never arrived (a grab broken, a touch cancelled without its position).
  TMouseMoveEvent OnMouseDrag;
  TMouseEvent OnMouseUp;
  bool Dragging() const { return FHeld; }
  // What the backend calls for a press of Button at (X, Y) (which then goes to OnMouseDown),
  // and for the left button's release while the picture holds the pointer.
  void PointerPressed(TMouseButton Button, TShiftState Shift, int X, int Y);
  void PointerReleased(TShiftState Shift, int X, int Y);

private:
  int FPictureWidth = 0, FPictureHeight = 0; // 0: the control's
  std::unique_ptr<TBitmap> FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
  bool FPointerOver = false;
  bool FHeld = false; // a left press here, not yet released
};
