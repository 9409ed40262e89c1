// The screen's area for placing a form: Qt's available geometry, in the screen's own pixels.
#include "platform/qt/qt_widget.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

TScreenArea NativeScreenArea(const TNativeControl &Form) {
  const QScreen *Screen = Form.Widget->screen();
  if (!Screen) Screen = QGuiApplication::primaryScreen();
  if (!Screen) {
    constexpr int Far = 1 << 24;
    return {{-Far, -Far, Far, Far}, 1};
  }
  // Qt's geometry is in its scaled pixels; positions are given in the screen's own.
  const QRect A = Screen->availableGeometry();
  const double Scale = Screen->devicePixelRatio();
  const auto Own = [Scale](int V) { return static_cast<int>(std::lround(V * Scale)); };
  return {{Own(A.left()), Own(A.top()), Own(A.left() + A.width()), Own(A.top() + A.height())},
          Scale};
}
