#include "platform/control.h"
#include "platform/web/web_native.h"

TControl::TControl(TComponent *Owner, std::unique_ptr<TNativeControl> Native)
    : TComponent(Owner), FNative(std::move(Native)) {}

// Owned components go first, so their elements leave this one before it leaves the page.
TControl::~TControl() {
  DestroyComponents();
  clipdemo_dom_destroy(FNative->Element);
}

int TControl::Left() const {
  return FNative->Left;
}
int TControl::Top() const {
  return FNative->Top;
}
int TControl::Width() const {
  return FNative->Width;
}
int TControl::Height() const {
  return FNative->Height;
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  FNative->Left = Left;
  FNative->Top = Top;
  FNative->Width = Width;
  FNative->Height = Height;
  clipdemo_dom_set_bounds(FNative->Element, Left, Top, Width, Height);
}

void TControl::SetParent(TControl *Parent) {
  FParent = Parent;
  clipdemo_dom_set_parent(FNative->Element, Parent ? ElementOf(*Parent) : 0, Name.c_str());
}

void TControl::SetAccessibleName(const std::string &Name) {
  clipdemo_dom_set_attribute(FNative->Element, "aria-label", Name.c_str());
}

void TControl::SetAccessibleDescription(const std::string &Description) {
  clipdemo_dom_set_attribute(FNative->Element, "aria-description", Description.c_str());
}
