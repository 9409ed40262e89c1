#include "platform/button.h"

#include <QPushButton>

TButton::TButton(TComponent *Owner) : TControl(Owner, new QPushButton) {
  auto *Button = static_cast<QPushButton *>(Widget());
  Button->setAutoDefault(false);
  Button->setDefault(false);
  Button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Button, &QPushButton::clicked, [this] { Click(); });
}

std::string TButton::Caption() const {
  return static_cast<QPushButton *>(Widget())->text().toStdString();
}

void TButton::SetCaption(const std::string &Caption) {
  static_cast<QPushButton *>(Widget())->setText(QString::fromStdString(Caption));
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}
