/*
 * Turns a colour into an opaque 32-bit pixel, reading system colours from the toolkit's active
 * palette.
 */
#include "platform/color.h"

#include <QGuiApplication>
#include <QPalette>

uint32_t ColorToPixel(TColor C) {
  if (!IsSystemColor(C)) {
    // Red sits in C's low byte and moves up: 0x0000FF becomes 0xFFFF0000.
    const uint32_t R = C & 0xFF, G = (C >> 8) & 0xFF, B = (C >> 16) & 0xFF;
    return 0xFF000000u | R << 16 | G << 8 | B;
  }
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
  // Alpha is forced full, so any palette colour stays opaque.
  return QGuiApplication::palette().color(QPalette::Active, Role).rgba() | 0xFF000000u;
}
