// What the Qt benchmarks share: the screen brought up to date as the event loop would, and a
// window shown and on the screen.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Delivers what is pending, the window's update request among it, as the event loop would
// next: the paint of what changed and its flush to the screen. (Delivering only the update
// request would leave every other posted event queued, and each delivery slower than the
// last.)
inline void Flush() {
  QCoreApplication::sendPostedEvents();
}

// Shows a window and waits until it is on the screen, so that its paints go somewhere.
inline void ShowAndExpose(QWidget *Window) {
  Window->show();
  while (!Window->windowHandle() || !Window->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  QCoreApplication::processEvents();
}
