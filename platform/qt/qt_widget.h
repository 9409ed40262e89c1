// The Qt widget behind a control: what the desktop backend and its tests reach through.
#pragma once

#include "platform/control.h"

#include <QWidget>

#include <memory>

struct TNativeControl {
  QWidget *Widget = nullptr;
};

// A control's native part holding Widget, which the control deletes with itself.
inline std::unique_ptr<TNativeControl> NativeOf(QWidget *Widget) {
  return std::make_unique<TNativeControl>(TNativeControl{Widget});
}

inline QWidget *WidgetOf(const TControl &Control) {
  return Control.Native().Widget;
}
