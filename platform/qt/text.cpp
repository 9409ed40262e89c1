// Text through the toolkit's font engine.
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_widget.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

int NativeTextWidth(const TFont &Font, const std::string &Text) {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(Text));
}

int NativeTextHeight(const TFont &Font) {
  return QFontMetrics(ToQFont(Font)).height();
}

void NativeTextOut(TFrameBuffer &Fb, int X, int Y, const std::string &Text, const TFont &Font,
                   uint32_t, const TRect &Box) {
  const QFont F = ToQFont(Font);
  // Wraps the frame buffer's own pixels, so the painting lands in Fb itself; Stride counts 32-bit
  // words while QImage wants bytes per line, hence the multiply.
  QImage Image(reinterpret_cast<uchar *>(Fb.Bits), Fb.Width, Fb.Height,
               static_cast<qsizetype>(Fb.Stride * sizeof(uint32_t)), QImage::Format_RGB32);
  QPainter Painter(&Image);
  Painter.setFont(F);
  Painter.setPen(QColor::fromRgb(ColorToPixel(Font.Color)));
  // Box's half-open edges become a width and height, e.g. Left 10 and Right 30 give width 20, so
  // no pixel outside Box changes.
  Painter.setClipRect(QRect(Box.Left, Box.Top, Box.Right - Box.Left, Box.Bottom - Box.Top));
  // Y is the top of the text, but drawText takes the baseline, so the font's ascent is added.
  Painter.drawText(X, Y + QFontMetrics(F).ascent(), QString::fromStdString(Text));
}
