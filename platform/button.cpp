/*
 * Creates the native button element, keeps the caption and the element's text in step, and raises
 * OnClick on each click.
 */
#include "platform/button.h"
#include "platform/native.h"

TButton::TButton(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Button);
}

void TButton::SetCaption(const std::string &Caption) {
  FCaption = Caption;
  NativeSetText(Native(), Caption);
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}
