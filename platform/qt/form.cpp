#include "platform/form.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_press.h"
#include "platform/qt/qt_widget.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The keys a form reports (platform/native.h), as their vk codes; 0 for the others.
unsigned short KeyCode(int Key) {
  switch (Key) {
  case Qt::Key_Space:
    return vkSpace;
  case Qt::Key_End:
    return vkEnd;
  case Qt::Key_Home:
    return vkHome;
  case Qt::Key_Left:
    return vkLeft;
  case Qt::Key_Right:
    return vkRight;
  case Qt::Key_Up:
    return vkUp;
  case Qt::Key_Down:
    return vkDown;
  case Qt::Key_Escape:
    return vkEscape;
  default:
    if (Key >= Qt::Key_1 && Key <= Qt::Key_7)
      return static_cast<unsigned short>(vk1 + (Key - Qt::Key_1));
    return 0;
  }
}

// Shift, Alt and Ctrl of a key event.
TShiftState ShiftOf(const QKeyEvent &Event) {
  const Qt::KeyboardModifiers M = Event.modifiers();
  TShiftState Shift = 0;
  if (M & Qt::ShiftModifier) Shift |= ssShift;
  if (M & Qt::AltModifier) Shift |= ssAlt;
  if (M & Qt::ControlModifier) Shift |= ssCtrl;
  return Shift;
}

// What a scrolled form's elements stand on, inside its scroll area: as large as their bounding
// box with the margins at its left and top repeated at its right and bottom, and transparent,
// so the form's face shows behind them. Its elements' keys pass the form first, and the presses
// and moves that reach it go to the pictures by their rule, as on an unscrolled form.
class FormContent final : public QWidget {
public:
  explicit FormContent(QObject &KeyFilter) : FKeyFilter(KeyFilter) { setMouseTracking(true); }

  void Fit() {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool Any = false;
    for (QObject *O : children()) {
      auto *W = qobject_cast<QWidget *>(O);
      if (!W || W->isWindow()) continue;
      Left = Any ? std::min(Left, W->x()) : W->x();
      Top = Any ? std::min(Top, W->y()) : W->y();
      Right = std::max(Right, W->x() + W->width());
      Bottom = std::max(Bottom, W->y() + W->height());
      Any = true;
    }
    const QSize Size(Right + std::max(0, Left), Bottom + std::max(0, Top));
    if (Size != size()) resize(Size);
  }

protected:
  void childEvent(QChildEvent *Event) override {
    if (Event->added() && Event->child()->isWidgetType()) {
      Event->child()->installEventFilter(&FKeyFilter);
      Event->child()->installEventFilter(this);
    }
    QWidget::childEvent(Event);
    if (Event->added() || Event->removed()) Fit();
  }
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched->parent() == this &&
        (Event->type() == QEvent::Move || Event->type() == QEvent::Resize))
      Fit();
    return QWidget::eventFilter(Watched, Event);
  }
  void mousePressEvent(QMouseEvent *Event) override {
    if (!DeliverPicturePress(window(), *Event)) QWidget::mousePressEvent(Event);
  }
  void mouseDoubleClickEvent(QMouseEvent *Event) override {
    if (!DeliverPicturePress(window(), *Event)) QWidget::mouseDoubleClickEvent(Event);
  }
  void mouseReleaseEvent(QMouseEvent *Event) override {
    DeliverPictureRelease(window(), *Event);
    QWidget::mouseReleaseEvent(Event);
  }
  void mouseMoveEvent(QMouseEvent *Event) override {
    DeliverPictureMove(window(), this, *Event);
    QWidget::mouseMoveEvent(Event);
  }

private:
  QObject &FKeyFilter;
};

class FormWidget final : public QWidget {
public:
  // Moves are followed for the pictures: see mousePressEvent.
  explicit FormWidget(TForm &Form) : FForm(Form) { setMouseTracking(true); }

  // Where the form's elements go: the scrolled content, or the form itself.
  QWidget *Host() { return Content ? static_cast<QWidget *>(Content) : this; }

  // The elements move onto a content area that a scroll area without a frame of its own shows;
  // the area takes no focus, so Tab goes on among the elements, and it scrolls to each one that
  // takes the focus. Scroll bars only where the content does not fit.
  void SetScrolling(bool On) {
    if (On == (Content != nullptr)) return;
    QWidget *From = Host();
    QWidget *To = this;
    if (On) {
      Area = new QScrollArea(this);
      Area->setFrameShape(QFrame::NoFrame);
      Area->setFocusPolicy(Qt::NoFocus);
      Area->setWidgetResizable(false);
      Area->viewport()->setAutoFillBackground(false);
      Content = new FormContent(*this);
      Area->setWidget(Content);
      Content->setAutoFillBackground(false); // setWidget sets it
      Area->setGeometry(rect());
      To = Content;
    }
    for (QObject *O : From->children())
      if (auto *W = qobject_cast<QWidget *>(O); W && W != Area && !W->isWindow()) {
        const bool Shown = W->isVisibleTo(From);
        W->setParent(To);
        W->setVisible(Shown);
      }
    if (!On) {
      delete Area;
      Area = nullptr;
      Content = nullptr;
    } else {
      Content->Fit();
    }
  }

  // The face colour, resolved at each paint, as system colours are.
  TColor Face = clBtnFace;

  // The layout's screen position is in the screen's own pixels, while the toolkit scales every
  // position it is given by the screen's factor (and rounds it, so an odd device pixel cannot
  // be asked for at factor 2). The native window is placed on the exact pixel just before it
  // is mapped, after the toolkit has set its own idea of the place.
  void PlaceOnScreen(int Left, int Top) {
    ScreenPosition = QPoint(Left, Top);
    const double Scale = devicePixelRatioF();
    move(static_cast<int>(std::lround(Left / Scale)), static_cast<int>(std::lround(Top / Scale)));
  }
  void BeforeShow() {
    if (!ScreenPosition) return;
    winId(); // the native window, so that its showing can be watched
    windowHandle()->installEventFilter(this);
  }

protected:
  void paintEvent(QPaintEvent *Event) override {
    QPainter(this).fillRect(Event->rect(), QColor::fromRgb(ColorToPixel(Face)));
  }
  void resizeEvent(QResizeEvent *Event) override {
    if (Area) Area->setGeometry(rect());
    QWidget::resizeEvent(Event);
  }
  // Neither button is a default button, so Enter clicks whichever has the focus, as Space
  // does; Escape and every other key do nothing here.
  void keyPressEvent(QKeyEvent *Event) override {
    if (FormUsesKey(*Event)) return;
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
      if (auto *Button = qobject_cast<QPushButton *>(focusWidget())) {
        Button->click();
        return;
      }
    }
    QWidget::keyPressEvent(Event);
  }
  // The toolkit picks the form for a press whose rounded position misses the picture, though
  // the device pixel under the pointer may still show one of its pixels.
  void mousePressEvent(QMouseEvent *Event) override {
    if (!DeliverPicturePress(this, *Event)) QWidget::mousePressEvent(Event);
  }
  void mouseDoubleClickEvent(QMouseEvent *Event) override {
    if (!DeliverPicturePress(this, *Event)) QWidget::mouseDoubleClickEvent(Event);
  }
  void mouseReleaseEvent(QMouseEvent *Event) override {
    DeliverPictureRelease(this, *Event);
    QWidget::mouseReleaseEvent(Event);
  }
  void mouseMoveEvent(QMouseEvent *Event) override {
    DeliverPictureMove(this, this, *Event);
    QWidget::mouseMoveEvent(Event);
  }
  void leaveEvent(QEvent *Event) override {
    DeliverPictureLeave(this);
    QWidget::leaveEvent(Event);
  }
  // Every child's keys pass the form first.
  void childEvent(QChildEvent *Event) override {
    if (Event->added() && Event->child()->isWidgetType()) Event->child()->installEventFilter(this);
    QWidget::childEvent(Event);
  }
  // The main form closed by its user: the program ends, whatever other window is open.
  void closeEvent(QCloseEvent *Event) override {
    QWidget::closeEvent(Event);
    if (Event->isAccepted() && FForm.IsMainForm()) QApplication::quit();
  }
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Event->type() == QEvent::KeyPress && Watched != windowHandle() &&
        FormUsesKey(static_cast<QKeyEvent &>(*Event)))
      return true;
    if (Watched == windowHandle() && Event->type() == QEvent::Show && ScreenPosition) {
      // The frame goes there, as with a move of the window; the toolkit's own request may
      // have placed the client instead, depending on how its rounding fell.
      windowHandle()->setFramePosition(pos());
      if (QPlatformWindow *Native = windowHandle()->handle()) {
        QRect Geometry = Native->geometry();
        Geometry.moveTopLeft(*ScreenPosition);
        Native->setGeometry(Geometry);
      }
    }
    return QWidget::eventFilter(Watched, Event);
  }

private:
  // A text field's keys are its own: they type and move its caret.
  bool FormUsesKey(const QKeyEvent &Event) {
    if (qobject_cast<QLineEdit *>(focusWidget())) return false;
    unsigned short Key = KeyCode(Event.key());
    if (Key == 0 || !FForm.OnKeyDown) return false;
    FForm.KeyDown(Key, ShiftOf(Event));
    return Key == 0;
  }

  TForm &FForm;
  std::optional<QPoint> ScreenPosition;
  QScrollArea *Area = nullptr;
  FormContent *Content = nullptr;
};

} // namespace

QWidget *NewFormWidget(TForm &Form) {
  return new FormWidget(Form);
}

QWidget *FormHost(QWidget *Form) {
  return static_cast<FormWidget *>(Form)->Host();
}

int NativeScrollBarWidth(const TNativeControl &Form) {
  return Form.Widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Form.Widget);
}

void NativeSetAutoScroll(TNativeControl &Form, bool Scroll) {
  static_cast<FormWidget *>(Form.Widget)->SetScrolling(Scroll);
}

void NativeSetBorderStyle(TNativeControl &Form, TFormBorderStyle Style) {
  QWidget *W = Form.Widget;
  if (Style == bsDialog) {
    // Caption and close box only; the window manager is told min = max size.
    W->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowCloseButtonHint);
    W->setFixedSize(W->size());
  } else {
    W->setWindowFlags(Qt::Window);
    W->setMinimumSize(0, 0);
    W->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void NativeSetClientSize(TNativeControl &Form, TFormBorderStyle Style, int Width, int Height) {
  if (Style == bsDialog)
    Form.Widget->setFixedSize(Width, Height);
  else
    Form.Widget->resize(Width, Height);
}

void NativeSetScreenPosition(TNativeControl &Form, int Left, int Top) {
  static_cast<FormWidget *>(Form.Widget)->PlaceOnScreen(Left, Top);
}

void NativeSetLook(TNativeControl &Form, TColor Color, const TFont &Font) {
  static_cast<FormWidget *>(Form.Widget)->Face = Color;
  Form.Widget->setFont(ToQFont(Font));
  Form.Widget->update();
}

void NativeSetFocusOrder(TNativeControl &, const std::vector<TNativeControl *> &Buttons) {
  for (size_t I = 1; I < Buttons.size(); ++I)
    QWidget::setTabOrder(Buttons[I - 1]->Widget, Buttons[I]->Widget);
  if (!Buttons.empty()) Buttons.front()->Widget->setFocus();
}

void NativeShow(TNativeControl &Form, const std::string &) {
  static_cast<FormWidget *>(Form.Widget)->BeforeShow();
  Form.Widget->show();
}

bool NativeVisible(const TNativeControl &Form) {
  return Form.Widget->isVisible();
}

void NativeHide(TNativeControl &Form) {
  Form.Widget->close();
}

void NativeEnd(TNativeControl &Form) {
  Form.Widget->close();
}
