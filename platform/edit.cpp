/*
 * A one-line field on a native Edit element; Accept raises OnAccept only when a handler is set.
 */
#include "platform/edit.h"
#include "platform/native.h"

TEdit::TEdit(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Edit);
}

std::string TEdit::Text() const {
  return NativeEditText(Native());
}

void TEdit::SetText(const std::string &Text) {
  NativeSetText(Native(), Text);
}

void TEdit::SelectAll() {
  NativeSelectAll(Native());
}

void TEdit::Accept() {
  if (OnAccept) OnAccept(this);
}
