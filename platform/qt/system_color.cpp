#include "platform/qt/qt_widget.h"

#include <QGuiApplication>
#include <QPalette>

// From the toolkit's palette, so the picture's frame matches the buttons beside it.
uint32_t NativeSystemColor(TColor C) {
  QPalette::ColorRole Role = QPalette::Button;
  switch (C) {
  case clBtnShadow:
    Role = QPalette::Dark;
    break; // the shaded edge of a raised button
  case clWindowText:
    Role = QPalette::WindowText;
    break;
  default:
    break; // clBtnFace
  }
  return QGuiApplication::palette().color(QPalette::Active, Role).rgba() | 0xFF000000u;
}
