// Elements: what every kind of control shares.
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/qt/qt_widget.h"

#include <QLineEdit>
#include <QPushButton>

// Each builder takes the concrete control and keeps a reference to it, so Owner's real type must
// match Kind.
TNativeControl *NativeCreate(TElementKind Kind, TControl &Owner) {
  QWidget *Widget = nullptr;
  switch (Kind) {
  case TElementKind::Form:
    Widget = NewFormWidget(static_cast<TForm &>(Owner));
    break;
  case TElementKind::Picture:
    Widget = NewPictureWidget(static_cast<TImage &>(Owner));
    break;
  case TElementKind::Button:
    Widget = NewButtonWidget(static_cast<TButton &>(Owner));
    break;
  case TElementKind::Label:
    Widget = NewLabelWidget(static_cast<TLabel &>(Owner));
    break;
  case TElementKind::Edit:
    Widget = NewEditWidget(static_cast<TEdit &>(Owner));
    break;
  case TElementKind::ListBox:
    Widget = NewListBoxWidget(static_cast<TListBox &>(Owner));
    break;
  }
  return new TNativeControl{Kind, Widget};
}

// Deleting the widget also deletes its toolkit children; the element pointer is left dangling.
void NativeDestroy(TNativeControl *Element) {
  delete Element->Widget;
  delete Element;
}

TRect NativeBounds(const TNativeControl &E) {
  // x() and y() of a window are its frame's place, as the form's position is.
  const QWidget *W = E.Widget;
  // Right and Bottom are one past the last pixel: a widget at x 10, 30 wide, gives Left 10 and
  // Right 40.
  return {W->x(), W->y(), W->x() + W->width(), W->y() + W->height()};
}

void NativeSetBounds(TNativeControl &E, int Left, int Top, int Width, int Height) {
  E.Widget->setGeometry(Left, Top, Width, Height);
}

void NativeSetParent(TNativeControl &E, TNativeControl *Parent, const std::string &) {
  QWidget *Host = nullptr;
  // A form's elements go on its host, the scrolled content while scrolling is on, so they scroll
  // with it; a null Parent makes the widget a window of its own.
  if (Parent) Host = Parent->Kind == TElementKind::Form ? FormHost(Parent->Widget) : Parent->Widget;
  E.Widget->setParent(Host);
}

void NativeSetText(TNativeControl &E, const std::string &Text) {
  const QString S = QString::fromStdString(Text);
  // A button shows its caption, a label or edit its text, and any other widget, such as a form,
  // its window title.
  if (auto *Button = qobject_cast<QPushButton *>(E.Widget))
    Button->setText(S);
  else if (E.Kind == TElementKind::Label)
    SetLabelText(E.Widget, Text);
  else if (auto *Edit = qobject_cast<QLineEdit *>(E.Widget))
    Edit->setText(S);
  else
    E.Widget->setWindowTitle(S);
}

// For accessibility tools only; nothing on screen shows it.
void NativeSetAccessibleName(TNativeControl &E, const std::string &Name) {
  E.Widget->setAccessibleName(QString::fromStdString(Name));
}

void NativeSetAccessibleDescription(TNativeControl &E, const std::string &Description) {
  E.Widget->setAccessibleDescription(QString::fromStdString(Description));
}

// A dynamic property of the widget, where a test of the desktop reads it as the page's
// scripts read the attribute.
void NativeSetData(TNativeControl &E, const std::string &Name, const std::string &Value) {
  // Name "state" becomes the property "data-state"; the temporary string lives until setProperty
  // returns.
  E.Widget->setProperty(("data-" + Name).c_str(), QString::fromStdString(Value));
}

// The toolkit's focus chain passes hidden widgets by.
void NativeSetHidden(TNativeControl &E, bool Hidden) {
  E.Widget->setHidden(Hidden);
}

void NativeSetFocus(TNativeControl &E) {
  // The reason tells the widget that the focus came neither from Tab nor from a click.
  E.Widget->setFocus(Qt::OtherFocusReason);
}
