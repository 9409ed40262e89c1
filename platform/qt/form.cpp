#include "platform/form.h"
#include "platform/button.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_press.h"
#include "platform/qt/qt_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>
#include <optional>

namespace {

class FormWidget final : public QWidget {
public:
  explicit FormWidget(TForm &Form) : FForm(Form) {}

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
    QPainter(this).fillRect(Event->rect(), QColor::fromRgb(ColorToPixel(FForm.Color)));
  }
  // Neither button is a default button, so Enter clicks whichever has the focus, as Space
  // does; Escape and every other key do nothing here.
  void keyPressEvent(QKeyEvent *Event) override {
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
  bool eventFilter(QObject *Watched, QEvent *Event) override {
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
  TForm &FForm;
  std::optional<QPoint> ScreenPosition;
};

} // namespace

TForm::TForm(TComponent *Owner) : TControl(Owner, NativeOf(new FormWidget(*this))) {}

std::string TForm::Caption() const {
  return WidgetOf(*this)->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string &Caption) {
  WidgetOf(*this)->setWindowTitle(QString::fromStdString(Caption));
}

void TForm::SetBorderStyle(TFormBorderStyle Style) {
  FBorderStyle = Style;
  if (Style == bsDialog) {
    // Caption and close box only; the window manager is told min = max size.
    WidgetOf(*this)->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint);
    WidgetOf(*this)->setFixedSize(WidgetOf(*this)->size());
  } else {
    WidgetOf(*this)->setWindowFlags(Qt::Window);
    WidgetOf(*this)->setMinimumSize(0, 0);
    WidgetOf(*this)->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void TForm::SetClientSize(int Width, int Height) {
  if (FBorderStyle == bsDialog)
    WidgetOf(*this)->setFixedSize(Width, Height);
  else
    WidgetOf(*this)->resize(Width, Height);
}

void TForm::SetPosition(int Left, int Top) {
  static_cast<FormWidget *>(WidgetOf(*this))->PlaceOnScreen(Left, Top);
}

void TForm::SetFocusOrder(const std::vector<TButton *> &Buttons) {
  for (size_t I = 1; I < Buttons.size(); ++I)
    QWidget::setTabOrder(WidgetOf(*Buttons[I - 1]), WidgetOf(*Buttons[I]));
  if (!Buttons.empty()) WidgetOf(*Buttons.front())->setFocus();
}

void TForm::Loaded() {
  WidgetOf(*this)->setFont(ToQFont(Font));
}

void TForm::Show() {
  static_cast<FormWidget *>(WidgetOf(*this))->BeforeShow();
  WidgetOf(*this)->show();
}

bool TForm::Visible() const {
  return WidgetOf(*this)->isVisible();
}

void TForm::Close() {
  WidgetOf(*this)->close();
}
