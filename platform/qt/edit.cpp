#include "platform/edit.h"
#include "platform/qt/qt_widget.h"

#include <QLineEdit>

// Enter accepts the text; the field keeps it and the focus, and the form sees no key of it.
QWidget *NewEditWidget(TEdit &Owner) {
  auto *Edit = new QLineEdit;
  Edit->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(Edit, &QLineEdit::returnPressed, [&Owner] { Owner.Accept(); });
  return Edit;
}

std::string NativeEditText(const TNativeControl &Edit) {
  return static_cast<const QLineEdit *>(Edit.Widget)->text().toStdString();
}

void NativeSelectAll(TNativeControl &Edit) {
  static_cast<QLineEdit *>(Edit.Widget)->selectAll();
}
