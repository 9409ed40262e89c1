// A visible component: a rectangle on its parent, in pixels of a 96 dpi screen.
#pragma once

#include "geometry/types.h"
#include "platform/component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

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

  // A named value for whatever reads the program's elements from outside it: on the page the
  // element's data-Name attribute, which scripts and tests read. Name is lower-case letters,
  // digits and '-', not empty; any other name is ignored.
  void SetData(const std::string &Name, const std::string &Value);
  // The value last set under Name, or "".
  std::string Data(const std::string &Name) const;

  // A hidden control is not shown and takes no focus; controls start shown.
  void SetHidden(bool Hidden);
  bool Hidden() const { return FHidden; }
  // Gives the keyboard focus to the control (a button, text field or list box of a form).
  void SetFocus();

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
  std::vector<std::pair<std::string, std::string>> FData; // a few names a control
  bool FHidden = false;
  std::unique_ptr<TNativeControl, TRelease> FNative;
};
