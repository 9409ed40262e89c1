// The desktop backend, on Qt 6 Widgets: the Qt widget behind each control, which the backend
// and its tests reach through.
//
// Implemented, all of platform/native.h: forms are top-level widgets placed on the exact
// device pixel of their screen position, pictures are widgets that paint their bitmap (each
// device pixel showing the picture pixel its centre lies on, at any scale) and deliver presses
// by the same rule, buttons are QPushButtons that are never default, text comes from Qt's font
// engine, system colours from its palette, and the start explains a failed one in one line
// (start_failure.h).
// Left out: nothing of the list. Hide and end are both a close: Qt itself ends the event loop
// when the last window closes, which is also how a form that no application made (a test's)
// ends a loop.
#pragma once

#include "platform/control.h"
#include "platform/native.h"

#include <QWidget>

class TButton;
class TForm;
class TImage;

struct TNativeControl {
  TElementKind Kind;
  QWidget *Widget = nullptr;
};

inline QWidget *WidgetOf(const TControl &Control) {
  return Control.Native().Widget;
}

// The widgets of each kind, made by their own files.
QWidget *NewFormWidget(TForm &Form);
QWidget *NewPictureWidget(TImage &Image);
QWidget *NewButtonWidget(TButton &Owner);
