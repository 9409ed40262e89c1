#include "platform/control.h"

#include <QWidget>

TControl::TControl(TComponent *Owner, QWidget *Widget) : TComponent(Owner), FWidget(Widget) {}

// Owned components go first, so their widgets leave this one before it is deleted with
// whatever children Qt still counts.
TControl::~TControl() {
  DestroyComponents();
  delete FWidget;
}

int TControl::Left() const {
  return FWidget->x();
}
int TControl::Top() const {
  return FWidget->y();
}
int TControl::Width() const {
  return FWidget->width();
}
int TControl::Height() const {
  return FWidget->height();
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
  FWidget->setGeometry(Left, Top, Width, Height);
}

void TControl::SetParent(TControl *Parent) {
  FParent = Parent;
  FWidget->setParent(Parent ? Parent->Widget() : nullptr);
}
