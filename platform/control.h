// A visible component: a rectangle on its parent, in pixels of a 96 dpi screen.
#pragma once

#include "geometry/types.h"
#include "platform/component.h"

#include <memory>
#include <string>

// The toolkit's element behind a control (platform/native.h).
struct TNativeControl;
enum class TElementKind;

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
  explicit TControl(TComponent *Owner) : TComponent(Owner) {}
  // The element behind the control, made by the derived class's constructor once the control
  // is of that class, which the backend may then treat it as.
  void MakeNative(TElementKind Kind);

private:
  struct TRelease {
    void operator()(TNativeControl *Element) const;
  };
  TControl *FParent = nullptr;
  std::unique_ptr<TNativeControl, TRelease> FNative;
};
