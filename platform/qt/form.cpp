#include "platform/form.h"
#include "platform/button.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_widget.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

class FormWidget final : public QWidget {
public:
  explicit FormWidget(TForm &Form) : FForm(Form) {}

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

private:
  TForm &FForm;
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
  WidgetOf(*this)->move(Left, Top);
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
  WidgetOf(*this)->show();
}

bool TForm::Visible() const {
  return WidgetOf(*this)->isVisible();
}

void TForm::Close() {
  WidgetOf(*this)->close();
}
