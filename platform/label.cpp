/*
 * A text control that keeps its caption, marked lines and wrap setting, and passes each change to
 * its backend element.
 */
#include "platform/label.h"
#include "platform/native.h"

TLabel::TLabel(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Label);
}

void TLabel::SetCaption(const std::string &Caption) {
  FCaption = Caption;
  NativeSetText(Native(), Caption);
}

void TLabel::SetMarkedLines(int First, int Count) {
  FMarkedFirst = First;
  FMarkedCount = Count;
  NativeSetMarkedLines(Native(), First, Count);
}

// Not kept on the control; only the element holds it.
void TLabel::SetAnnounced(bool Announced) {
  NativeSetAnnounced(Native(), Announced);
}

void TLabel::SetWordWrap(bool Wrap) {
  FWordWrap = Wrap;
  NativeSetWordWrap(Native(), Wrap);
}
