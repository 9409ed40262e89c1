#include "platform/canvas.h"
#include "platform/qt_font.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdint>

TStroke TCanvas::Stroke() const {
  return {ColorToPixel(Pen.Color), Pen.Style == psDot, ColorToPixel(Brush.Color)};
}

void TCanvas::Changed(const TRect &Box) {
  if (!IsEmpty(Box) && OnChange) OnChange(Box);
}

void TCanvas::FillRect(const TRect &R) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(FillBox(Fb, R, ColorToPixel(Brush.Color)));
}

void TCanvas::Rectangle(const TRect &R) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(FrameBox(Fb, R, Stroke(), ColorToPixel(Brush.Color)));
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(DrawEllipse(Fb, {X1, Y1, X2, Y2}, Stroke(), ColorToPixel(Brush.Color)));
}

void TCanvas::LineTo(int X, int Y) {
  TFrameBuffer Fb = FBitmap.Frame();
  Changed(DrawLine(Fb, FPenPos.X, FPenPos.Y, X, Y, Stroke()));
  FPenPos = {X, Y};
}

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
