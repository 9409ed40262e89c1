#include "platform/image.h"
#include "platform/native.h"

TImage::TImage(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Picture);
}

TImage::~TImage() = default;

TCanvas *TImage::Canvas() {
  if (!FCanvas) {
    FBitmap = std::make_unique<TBitmap>(Width(), Height());
    FCanvas = std::make_unique<TCanvas>(*FBitmap);
    FCanvas->OnChange = [this](const TRect &Box) { NativePictureChanged(Native(), *FBitmap, Box); };
    // The new bitmap replaces whatever the element showed before it.
    if (const TRect All = FCanvas->ClipRect(); !IsEmpty(All))
      NativePictureChanged(Native(), *FBitmap, All);
  }
  return FCanvas.get();
}

void TImage::PointerMoved(TShiftState Shift, int X, int Y) {
  if (X < 0 || Y < 0 || X >= Width() || Y >= Height()) {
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
