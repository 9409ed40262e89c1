#include "platform/control.h"
#include "platform/qt/qt_widget.h"

TControl::TControl(TComponent *Owner, std::unique_ptr<TNativeControl> Native)
    : TComponent(Owner), FNative(std::move(Native)) {}

// Owned components go first, so their widgets leave this one before it is deleted with
// whatever children Qt still counts.
TControl::~TControl() {
  DestroyComponents();
  delete FNative->Widget;
}

int TControl::Left() const {
  return FNative->Widget->x();
}
int TControl::Top() const {
  return FNative->Widget->y();
}
int TControl::Width() const {
  return FNative->Widget->width();
}
int TControl::Height() const {
  return FNative->Widget->height();
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  FNative->Widget->setGeometry(Left, Top, Width, Height);
}

void TControl::SetParent(TControl *Parent) {
  FParent = Parent;
  FNative->Widget->setParent(Parent ? WidgetOf(*Parent) : nullptr);
}

void TControl::SetAccessibleName(const std::string &Name) {
  FNative->Widget->setAccessibleName(QString::fromStdString(Name));
}

void TControl::SetAccessibleDescription(const std::string &Description) {
  FNative->Widget->setAccessibleDescription(QString::fromStdString(Description));
}
