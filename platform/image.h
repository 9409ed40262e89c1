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

  // The drawing surface. Its first use makes a white bitmap of the control's size, which the
  // control shows from then on; every change repaints only the box it touched.
  TCanvas *Canvas();
  // The bitmap, or null before the canvas was first used.
  const TBitmap *Picture() const { return FBitmap.get(); }

  // Once for every press of the left, right or middle button over the picture, a double
  // click's second press included; X and Y in picture pixels, within +-10^9. While the left
  // button is held after a press here, presses anywhere arrive too, relative to the picture.
  TMouseEvent OnMouseDown;

private:
  std::unique_ptr<TBitmap> FBitmap;
  std::unique_ptr<TCanvas> FCanvas;
};
