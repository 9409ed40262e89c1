// Linked into start-up benchmark builds only: once the first window has painted, prints the
// milliseconds since $CLIPDEMO_T0 (a CLOCK_REALTIME time in nanoseconds taken by the launcher
// just before exec) and quits.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FirstFrame final : public QObject {
protected:
  bool eventFilter(QObject *Object, QEvent *Event) override {
    if (!Seen && Event->type() == QEvent::Paint && Object->isWidgetType() &&
        static_cast<QWidget *>(Object)->isWindow()) {
      Seen = true;
      // After this sync's paints and flush to the screen have been done.
      QTimer::singleShot(0, [] {
        timespec Now{};
        clock_gettime(CLOCK_REALTIME, &Now);
        const char *T0 = std::getenv("CLIPDEMO_T0");
        const double Ms =
            (static_cast<double>(Now.tv_sec) * 1e9 + static_cast<double>(Now.tv_nsec) -
             (T0 ? std::strtod(T0, nullptr) : 0.0)) /
            1e6;
        std::fprintf(stderr, "first-frame-ms %.3f\n", Ms);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

private:
  bool Seen = false;
};

void Install() {
  QCoreApplication::instance()->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
