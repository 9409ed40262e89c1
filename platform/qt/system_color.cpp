#include "platform/qt/qt_widget.h"

#include <QGuiApplication>
#include <QPalette>

// From the toolkit's palette, so the picture's frame matches the buttons beside it.
uint32_t NativeSystemColor(TSystemColor Role) {
  QPalette::ColorRole Palette = QPalette::Button;
  switch (Role) {
  case TSystemColor::BtnShadow:
    Palette = QPalette::Dark;
    break; // the shaded edge of a raised button
  case TSystemColor::WindowText:
    Palette = QPalette::WindowText;
    break;
  default:
    break; // BtnFace
  }
  return QGuiApplication::palette().color(QPalette::Active, Palette).rgba() | 0xFF000000u;
}
