/*
 * A picture control: it makes its bitmap and canvas lazily, on the first use of Canvas, and
 * forwards every box the canvas changes to the backend. It also turns raw pointer reports into
 * press, drag, release, move and leave events. FHeld marks a left press not yet released, and
 * FPointerOver whether the pointer is over a pixel, so each release and each leave fires only
 * once.
 */
#include "platform/image.h"
#include "platform/native.h"

TImage::TImage(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Picture);
}

TImage::~TImage() = default;

// A bitmap of the same size keeps its drawing. With no bitmap yet, nothing is made until Canvas.
void TImage::SetPictureSize(int Width, int Height) {
  FPictureWidth = Width, FPictureHeight = Height;
  if (FBitmap && (FBitmap->Width() != PictureWidth() || FBitmap->Height() != PictureHeight())) {
    // The canvas goes first, because it was made on the bitmap and its change handler uses it.
    FCanvas.reset();
    FBitmap.reset();
    Canvas(); // shown at once, white, in place of the old
  }
}

TCanvas *TImage::Canvas() {
  if (!FCanvas) {
    FBitmap = std::make_unique<TBitmap>(PictureWidth(), PictureHeight());
    FCanvas = std::make_unique<TCanvas>(*FBitmap);
    FCanvas->OnChange = [this](const TRect &Box) { NativePictureChanged(Native(), *FBitmap, Box); };
    // The new bitmap replaces whatever the element showed before it.
    if (const TRect All = FCanvas->ClipRect(); !IsEmpty(All))
      NativePictureChanged(Native(), *FBitmap, All);
  }
  return FCanvas.get();
}

void TImage::PointerPressed(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) FHeld = true;
  if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TImage::PointerReleased(TShiftState Shift, int X, int Y) {
  if (!FHeld) return;
  FHeld = false;
  if (OnMouseUp) OnMouseUp(this, mbLeft, Shift, X, Y);
}

// A held move without ssLeft releases first, then is still judged as a move. With width 100, X =
// 100 is off the picture and fires the leave.
void TImage::PointerMoved(TShiftState Shift, int X, int Y) {
  if (FHeld) {
    if (!(Shift & ssLeft)) {
      PointerReleased(Shift, X, Y);
    } else if (OnMouseDrag) {
      OnMouseDrag(this, Shift, X, Y);
    }
  }
  if (X < 0 || Y < 0 || X >= PictureWidth() || Y >= PictureHeight()) {
    PointerLeft();
    return;
  }
  FPointerOver = true;
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TImage::PointerLeft() {
  if (!FPointerOver) return;
  FPointerOver = false;
  if (OnMouseLeave) OnMouseLeave(this);
}
