// The desktop backend, on Qt 6 Widgets: the Qt widget behind each control, which the backend
// and its tests reach through.
//
// Implemented, all of platform/native.h: forms are top-level widgets placed on the exact
// device pixel of their screen position that see their keys before their children do (an
// event filter on each child), a scrolled form's elements on a content widget in a
// QScrollArea, pictures are widgets that paint their bitmap (each device pixel showing the
// picture pixel its centre lies on, at any scale and stretch, or, where a stretched picture
// has fewer device pixels than picture pixels, the average of those it covers) and deliver
// presses by the same rule (moves of the pointer too), buttons are QPushButtons that are never
// default, labels are QLabels of rich text (each line escaped, the marked ones bold, wrapped when
// told), text fields are QLineEdits whose keys the form leaves alone, list boxes are QListWidgets,
// the clipboard is the application's, timers are QTimers, text comes from Qt's font engine, system
// colours from its palette, and the start explains a failed one in one line (start_failure.h). Left
// out: nothing of the list, but the polite announcement of a label's new text, which Qt's
// accessibility has no event for: it becomes the label's accessible description instead,
// replacing one set before (label.cpp says what a reader makes of it). Hide and end are both a
// close; the application's main form, once closed, also quits the event loop, and any other
// form with it. Qt itself ends the loop when the last window closes, which is also how a form
// that no application made (a test's) ends a loop. The screen's area is the available geometry
// of the screen the form is on (screen.cpp). A control's data are dynamic properties of its
// widget ("data-" and the name).
#pragma once

#include "platform/control.h"
#include "platform/native.h"

#include <QWidget>

class TButton;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TListBox;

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
QWidget *NewLabelWidget(TLabel &Owner);
QWidget *NewEditWidget(TEdit &Owner);
QWidget *NewListBoxWidget(TListBox &Owner);
// Where a form's elements are put: the form's widget, or its scrolled content.
QWidget *FormHost(QWidget *Form);
// A label's text set anew.
void SetLabelText(QWidget *Label, const std::string &Text);
