/*
 * Forwards a control's geometry, parent, focus, visibility and accessibility to its native
 * element, which MakeNative creates and TRelease returns to NativeDestroy. Every accessor
 * dereferences that element, so a derived constructor must call MakeNative before anything else
 * touches it. Data values are also kept in FData, so Data reads them back without the backend.
 */
#include "platform/control.h"
#include "platform/native.h"

void TControl::MakeNative(TElementKind Kind) {
  FNative.reset(NativeCreate(Kind, *this));
}

// Owned components go first, so their elements leave this one before it goes.
TControl::~TControl() {
  DestroyComponents();
}

void TControl::TRelease::operator()(TNativeControl *Element) const {
  NativeDestroy(Element);
}

int TControl::Left() const {
  return NativeBounds(*FNative).Left;
}
int TControl::Top() const {
  return NativeBounds(*FNative).Top;
}
int TControl::Width() const {
  const TRect R = NativeBounds(*FNative);
  return R.Right - R.Left;
}
int TControl::Height() const {
  const TRect R = NativeBounds(*FNative);
  return R.Bottom - R.Top;
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  NativeSetBounds(*FNative, Left, Top, Width, Height);
}

void TControl::SetParent(TControl *Parent) {
  FParent = Parent;
  NativeSetParent(*FNative, Parent ? &Parent->Native() : nullptr, Name);
}

void TControl::SetData(const std::string &Name, const std::string &Value) {
  // A rejected name returns before anything is stored or sent, so "Data-x" or "a b" changes
  // neither FData nor the element.
  if (Name.empty()) return;
  for (const char C : Name)
    if (!((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-')) return;
  // A linear search keeps one entry per name, in first-set order; setting a name again overwrites
  // its value in place.
  auto It = FData.begin();
  while (It != FData.end() && It->first != Name) ++It;
  if (It == FData.end())
    FData.emplace_back(Name, Value);
  else
    It->second = Value;
  NativeSetData(*FNative, Name, Value);
}

std::string TControl::Data(const std::string &Name) const {
  for (const auto &[Key, Value] : FData)
    if (Key == Name) return Value;
  return "";
}

void TControl::SetHidden(bool Hidden) {
  FHidden = Hidden;
  NativeSetHidden(*FNative, Hidden);
}

void TControl::SetFocus() {
  NativeSetFocus(*FNative);
}

void TControl::SetAccessibleName(const std::string &Name) {
  NativeSetAccessibleName(*FNative, Name);
}

void TControl::SetAccessibleDescription(const std::string &Description) {
  NativeSetAccessibleDescription(*FNative, Description);
}
