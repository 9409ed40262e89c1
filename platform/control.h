// A visible component: a rectangle on its parent, in pixels of a 96 dpi screen.
#pragma once

#include "geometry/types.h"
#include "platform/component.h"

class QWidget;

class TControl : public TComponent {
public:
  ~TControl() override;

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetBounds(int Left, int Top, int Width, int Height);
  // (0, 0, Width, Height).
  TRect ClientRect() const { return {0, 0, Width(), Height()}; }

  TControl *Parent() const { return FParent; }
  void SetParent(TControl *Parent);

  // The toolkit's widget behind the control; for the platform layer and its tests.
  QWidget *Widget() const { return FWidget; }

protected:
  TControl(TComponent *Owner, QWidget *Widget);

private:
  TControl *FParent = nullptr;
  QWidget *FWidget = nullptr;
};
