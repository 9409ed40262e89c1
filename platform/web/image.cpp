// Pictures: their changes, which wait to be put on their canvases, and their presses.
#include "platform/image.h"
#include "platform/web/delivery.h"
#include "platform/web/paint.h"
#include "platform/web/press_pixel.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

void NativePictureChanged(TNativeControl &Picture, const TBitmap &Bitmap, const TRect &Box) {
  Picture.Bitmap = &Bitmap;
  AddChange(Picture.Dirty, Box);
  PictureWaits(Picture);
}

// The pointer over the picture at (X, Y) in CSS pixels of it, or held by it anywhere; and the
// pointer gone from it. Each its own event, apart from the presses.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_move(void *Image, unsigned Shift, double X,
                                                       double Y) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] { Picture->PointerMoved(Shift, PressPixel(X), PressPixel(Y)); });
}

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_leave(void *Image) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] { Picture->PointerLeft(); });
}

// A press of the left, right or middle button, a touch or a pen, at (X, Y) in CSS pixels of
// the picture, as the page reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_press(void *Image, int Button, unsigned Shift,
                                                        double X, double Y) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] {
    Picture->PointerPressed(static_cast<TMouseButton>(Button), Shift, PressPixel(X), PressPixel(Y));
  });
}

// The left button, a touch or a pen up (or cancelled) while the picture holds it, at (X, Y) as
// presses are.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_release(void *Image, unsigned Shift, double X,
                                                          double Y) {
  auto *Picture = static_cast<TImage *>(static_cast<TControl *>(Image));
  DeliverEvent([&] { Picture->PointerReleased(Shift, PressPixel(X), PressPixel(Y)); });
}
