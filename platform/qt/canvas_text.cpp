// The canvas's text, through the toolkit's font engine; every other shape is the shared
// rasteriser's.
#include "platform/canvas.h"
#include "platform/qt/qt_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdint>

int TCanvas::TextWidth(const std::string &Text) const {
  return QFontMetrics(ToQFont(Font)).horizontalAdvance(QString::fromStdString(Text));
}

int TCanvas::TextHeight(const std::string &) const {
  return QFontMetrics(ToQFont(Font)).height();
}

void TCanvas::TextOut(int X, int Y, const std::string &Text) {
  const QFont F = ToQFont(Font);
  const QFontMetrics Metrics(F);
  const QString S = QString::fromStdString(Text);
  const TRect Cell{X, Y, static_cast<int32_t>(int64_t{X} + Metrics.horizontalAdvance(S)),
                   static_cast<int32_t>(int64_t{Y} + Metrics.height())};
  TFrameBuffer Fb = FBitmap.Frame();
  const TRect Box = FillBox(Fb, Cell, ColorToPixel(Brush.Color));
  // Only a cell that reaches the bitmap is handed to Qt, so its coordinates stay small.
  if (!IsEmpty(Box)) {
    QImage Image(reinterpret_cast<uchar *>(Fb.Bits), Fb.Width, Fb.Height,
                 static_cast<qsizetype>(Fb.Stride * sizeof(uint32_t)), QImage::Format_RGB32);
    QPainter Painter(&Image);
    Painter.setFont(F);
    Painter.setPen(QColor::fromRgb(ColorToPixel(Font.Color)));
    Painter.setClipRect(QRect(Box.Left, Box.Top, Box.Right - Box.Left, Box.Bottom - Box.Top));
    Painter.drawText(X, Y + Metrics.ascent(), S);
  }
  Changed(Box);
}
