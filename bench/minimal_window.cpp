// The start-up peer: the least a Qt Widgets program does to show a window of the same size
// with one filled rectangle in it. With --text it also draws one line of text, to show what
// the toolkit's font set-up alone costs.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {
class Window final : public QWidget {
public:
  bool Text = false;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter P(this);
    P.fillRect(8, 8, 569, 401, Qt::white);
    if (Text) P.drawText(60, 70, QStringLiteral("Visible area"));
  }
};
} // namespace

int main(int argc, char **argv) {
  QApplication App(argc, argv);
  Window W;
  W.Text = QCoreApplication::arguments().contains(QStringLiteral("--text"));
  W.setFixedSize(668, 420);
  W.show();
  return QApplication::exec();
}
