// Linked into the replay benchmark's build only: once every window shown has painted what the
// replay left (the main form at once, the pass view once it has caught up with every segment
// entered), prints the milliseconds since $CLIPDEMO_T0 (a CLOCK_REALTIME time in nanoseconds
// taken by the launcher just before exec) and quits.
#include "window/pass_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

class ReplayDone final : public QObject {
protected:
  bool eventFilter(QObject *Object, QEvent *Event) override {
    if (Done || Event->type() != QEvent::Paint || !Object->isWidgetType()) return false;
    QWidget *Window = static_cast<QWidget *>(Object)->window();
    if (Painted.contains(Window)) return false;
    if (PassView && Window->windowTitle() == QString::fromStdString(PassView->Caption()) &&
        !CaughtUp())
      return false;
    Painted.insert(Window);
    for (QWidget *W : QApplication::topLevelWidgets())
      if (W->isVisible() && !Painted.contains(W)) return false;
    Done = true;
    // After this sync's paints and flush to the screen have been done.
    QTimer::singleShot(0, [] {
      timespec Now{};
      clock_gettime(CLOCK_REALTIME, &Now);
      const char *T0 = std::getenv("CLIPDEMO_T0");
      const double Ms = (static_cast<double>(Now.tv_sec) * 1e9 + static_cast<double>(Now.tv_nsec) -
                         (T0 ? std::strtod(T0, nullptr) : 0.0)) /
                        1e6;
      std::fprintf(stderr, "replay-done-ms %.3f\n", Ms);
      QCoreApplication::exit(0);
    });
    return false;
  }

private:
  // Every segment entered is in the view's history: none waits.
  static bool CaughtUp() {
    return !PassView->History().empty() &&
           PassView->History().size() == PassView->EnteredPoints().size();
  }

  std::set<QWidget *> Painted;
  bool Done = false;
};

void Install() {
  QCoreApplication::instance()->installEventFilter(new ReplayDone);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
