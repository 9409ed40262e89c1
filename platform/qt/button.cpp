#include "platform/button.h"
#include "platform/qt/qt_widget.h"

#include <QPushButton>

TButton::TButton(TComponent *Owner) : TControl(Owner, NativeOf(new QPushButton)) {
  auto *Button = static_cast<QPushButton *>(WidgetOf(*this));
  Button->setAutoDefault(false);
  Button->setDefault(false);
  Button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
  return static_cast<QPushButton *>(WidgetOf(*this))->text().toStdString();
}

void TButton::SetCaption(const std::string &Caption) {
  static_cast<QPushButton *>(WidgetOf(*this))->setText(QString::fromStdString(Caption));
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}
