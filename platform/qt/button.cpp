/*
 * Builds a push button whose clicks go to its owning button control.
 */
#include "platform/button.h"
#include "platform/qt/qt_widget.h"

#include <QPushButton>

QWidget *NewButtonWidget(TButton &Owner) {
  auto *Button = new QPushButton;
  // Never a default button, so Enter alone does not click it.
  Button->setAutoDefault(false);
  Button->setDefault(false);
  Button->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Button, &QPushButton::clicked, [&Owner] { Owner.Click(); });
  return Button;
}
