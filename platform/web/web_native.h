// The page element behind a control: what the browser backend and its tests reach through.
#pragma once

#include "geometry/types.h"
#include "platform/control.h"
#include "platform/web/dom.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TNativeControl {
  int Element = 0; // the page's handle
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text; // a form's caption or a button's
  // The boxes of a picture changed since it was last put on its canvas.
  std::vector<TRect> Dirty;
};

// A new element of the kind, whose events are reported for Owner.
inline std::unique_ptr<TNativeControl> NativeOf(TElementKind Kind, void *Owner) {
  auto Native = std::make_unique<TNativeControl>();
  Native->Element = clipdemo_dom_create(Kind, Owner);
  return Native;
}

inline int ElementOf(const TControl &Control) {
  return Control.Native().Element;
}

// Puts every picture's changes on its canvas; run at the end of each event the page delivers,
// so a press, however many shapes it draws, reaches the screen as one update.
void FlushPictures();
