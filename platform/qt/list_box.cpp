// A list box as a QListWidget: one line an item, a single selection that the user's click or
// Up and Down moves, which is reported; the program's own changes are not.
#include "platform/list_box.h"
#include "platform/qt/qt_widget.h"

#include <QListWidget>
#include <QSignalBlocker>

QWidget *NewListBoxWidget(TListBox &Owner) {
  auto *List = new QListWidget;
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  List->setFocusPolicy(Qt::StrongFocus);
  List->setUniformItemSizes(true); // a long history lays out in constant time
  QObject::connect(List, &QListWidget::currentRowChanged, [&Owner](int Row) {
    if (Row >= 0) Owner.Pick(Row);
  });
  return List;
}

void NativeListAddItem(TNativeControl &List, const std::string &Item) {
  auto *W = static_cast<QListWidget *>(List.Widget);
  const QSignalBlocker Quiet(W);
  W->addItem(QString::fromStdString(Item));
}

void NativeListClear(TNativeControl &List) {
  auto *W = static_cast<QListWidget *>(List.Widget);
  const QSignalBlocker Quiet(W);
  W->clear();
}

void NativeListSetIndex(TNativeControl &List, int Index) {
  auto *W = static_cast<QListWidget *>(List.Widget);
  const QSignalBlocker Quiet(W);
  W->setCurrentRow(Index);
  if (QListWidgetItem *Item = W->item(Index)) W->scrollToItem(Item);
}
