// Pictures whose every pixel is painted its own colour, so that a screen read back says which
// picture pixel each device pixel shows: the oracle of the scaled tests.
#pragma once

#include "platform/canvas.h"

#include <QApplication>
#include <QColor>
#include <QPoint>

#include <algorithm>
#include <cstdint>
#include <optional>

// Picture pixel (X, Y)'s own colour as the screen shows it (0xAARRGGBB); the high blue bits
// keep every code apart from the form's face.
inline uint32_t PixelCode(int X, int Y) {
  return 0xFF000000u | static_cast<uint32_t>(X & 0xFF) << 16 |
         static_cast<uint32_t>(Y & 0xFF) << 8 | static_cast<uint32_t>(X >> 8 | (Y >> 8) << 4);
}

// The picture pixel of a 569 x 401 picture that a screen's colour shows, or none.
inline std::optional<QPoint> DecodePixel(QRgb C) {
  const int X = static_cast<int>(qRed(C) | (qBlue(C) & 0xF) << 8);
  const int Y = static_cast<int>(qGreen(C) | (qBlue(C) >> 4) << 8);
  if (X >= 569 || Y >= 401 || PixelCode(X, Y) != (C | 0xFF000000u)) return std::nullopt;
  return QPoint(X, Y);
}

// Paints every pixel of a 569 x 401 picture its own code, in bands with the events delivered
// between them, so that the screen is built from partial repaints that must meet without seams.
inline void PaintCodes(TCanvas &Canvas) {
  for (int Band = 0; Band < 401; Band += 37) {
    for (int Y = Band; Y < std::min(Band + 37, 401); ++Y)
      for (int X = 0; X < 569; ++X) {
        // TColor is $00BBGGRR: swapped, so that the pixel reads as PixelCode(X, Y).
        const uint32_t C = PixelCode(X, Y);
        Canvas.Brush.Color =
            static_cast<TColor>((C & 0xFF) << 16 | (C & 0xFF00) | (C >> 16 & 0xFF));
        Canvas.FillRect({X, Y, X + 1, Y + 1});
      }
    QApplication::processEvents();
  }
}
