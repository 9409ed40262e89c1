#include "platform/qt/qt_font.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

QFont ToQFont(const TFont &Font) {
  QFont F(QString::fromStdString(Font.Name));
  F.setPixelSize(std::max(1, std::abs(Font.Height)));
  if (Font.Height > 0) { // a cell height: scale the em so ascent plus descent matches it
    const int Cell = QFontMetrics(F).height();
    if (Cell > 0) F.setPixelSize(std::max(1, Font.Height * Font.Height / Cell));
  }
  F.setBold(Font.Style & fsBold);
  F.setItalic(Font.Style & fsItalic);
  F.setUnderline(Font.Style & fsUnderline);
  F.setStrikeOut(Font.Style & fsStrikeOut);
  return F;
}
