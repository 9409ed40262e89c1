// A visible component: a rectangle on its parent, in pixels of a 96 dpi screen.
#pragma once

#include "geometry/types.h"
#include "platform/component.h"

#include <memory>
#include <string>

// The toolkit's object behind a control; each backend defines it.
struct TNativeControl;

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

  // What assistive technology calls the control, and says of it.
  void SetAccessibleName(const std::string &Name);
  void SetAccessibleDescription(const std::string &Description);

  TControl *Parent() const { return FParent; }
  void SetParent(TControl *Parent);

  // For the backend and its tests.
  TNativeControl &Native() const { return *FNative; }

protected:
  TControl(TComponent *Owner, std::unique_ptr<TNativeControl> Native);

private:
  TControl *FParent = nullptr;
  std::unique_ptr<TNativeControl> FNative;
};
