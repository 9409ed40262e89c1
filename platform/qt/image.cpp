#include "platform/image.h"
#include "platform/qt/qt_press.h"
#include "platform/qt/qt_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <optional>
#include <vector>

namespace {

class ImageWidget final : public QWidget {
public:
  explicit ImageWidget(TImage &Image) : FImage(Image) {
    setFocusPolicy(Qt::NoFocus); // presses on the picture never move the keyboard focus
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button held, for the pointer's position
  }

  // What is sent to the screen after a change: the bounding box of everything changed since
  // the last paint, as one rectangle, though the canvas reports a line as thin boxes along it.
  // Here a rectangle costs more than its pixels: with a region of those boxes a press took 19
  // µs offscreen and 167 µs under X, against 10 and 102 µs with their bounding box, the same
  // presses. On a scaled screen a device pixel at the box's edge can show a pixel inside it
  // while straddling the edge, so the box grows by one pixel there.
  void Changed(const TRect &Box) {
    QRect R(Box.Left, Box.Top, Box.Right - Box.Left, Box.Bottom - Box.Top);
    if (Stretched()) {
      // The box on the control, widened to whole logical pixels, and the stretched copy redone.
      const double Kx = PerLogicalX(), Ky = PerLogicalY();
      R = QRect(QPoint(static_cast<int>(std::floor(Box.Left / Kx)) - 1,
                       static_cast<int>(std::floor(Box.Top / Ky)) - 1),
                QPoint(static_cast<int>(std::ceil(Box.Right / Kx)),
                       static_cast<int>(std::ceil(Box.Bottom / Ky))));
      Smooth = QImage();
    } else if (devicePixelRatioF() != 1.0) {
      R.adjust(-1, -1, 1, 1);
    }
    Dirty |= R & rect();
    update(Dirty);
  }

  // Picture pixels to a logical pixel of the control, along each axis: 1 unless stretched.
  bool Stretched() const {
    return FImage.PictureWidth() != width() || FImage.PictureHeight() != height();
  }
  double PerLogicalX() const { return width() > 0 ? double(FImage.PictureWidth()) / width() : 1; }
  double PerLogicalY() const {
    return height() > 0 ? double(FImage.PictureHeight()) / height() : 1;
  }
  // Whether a picture pixel is one of the picture's.
  bool Holds(const QPoint P) const {
    return P.x() >= 0 && P.y() >= 0 && P.x() < FImage.PictureWidth() &&
           P.y() < FImage.PictureHeight();
  }

  // The picture pixel shown by the device pixel that the press's unrounded position lies on.
  QPoint PixelUnder(const QMouseEvent &Event) const { return PixelAt(Event.scenePosition()); }
  // The same from a position in the window.
  QPoint PixelAt(const QPointF At) const {
    const double Scale = window()->devicePixelRatioF();
    const QPoint Origin = mapTo(window(), QPoint(0, 0));
    return {ShownPixel(DevicePixelOf(At.x(), Scale), Scale, Origin.x(), PerLogicalX()),
            ShownPixel(DevicePixelOf(At.y(), Scale), Scale, Origin.y(), PerLogicalY())};
  }

  // Enters the press at the picture pixel under it, which may lie outside while captured.
  void Enter(const QMouseEvent &Event) {
    const std::optional<TMouseButton> Button = ButtonOf(Event.button());
    if (!Button) return;
    const QPoint P = PixelUnder(Event);
    FImage.PointerPressed(*Button, ShiftOf(Event), P.x(), P.y());
  }
  // The left button up, at the picture pixel under it, wherever it is.
  void Release(const QMouseEvent &Event) {
    const QPoint P = PixelUnder(Event);
    FImage.PointerReleased(ShiftOf(Event), P.x(), P.y());
  }

  // The pointer at the picture pixel under it, or outside while captured (which is a leave).
  void Move(const QMouseEvent &Event, const QPointF At) {
    const QPoint P = PixelAt(At);
    FImage.PointerMoved(ShiftOf(Event), P.x(), P.y());
  }
  void Leave() { FImage.PointerLeft(); }

  // Set by a left press on this picture, cleared as soon as the left button is known to be up.
  bool Captured = false;

protected:
  void paintEvent(QPaintEvent *Event) override {
    Dirty = QRect();
    QPainter Painter(this);
    const TBitmap *Bitmap = FImage.Picture();
    if (!Bitmap) { // nothing drawn yet: the white a new picture starts as
      Painter.fillRect(Event->rect(), Qt::white);
      return;
    }
    // Shared, not copied.
    const QImage View(reinterpret_cast<const uchar *>(Bitmap->Bits()), Bitmap->Width(),
                      Bitmap->Height(), QImage::Format_RGB32);
    const double Scale = devicePixelRatioF();
    if (Scale == 1.0 && !Stretched()) {
      const QRect R = Event->rect() & View.rect();
      Painter.drawImage(R.topLeft(), View, R);
    } else if (Scale / PerLogicalX() < 1.0 || Scale / PerLogicalY() < 1.0) {
      PaintShrunk(Painter, View, Scale);
    } else {
      PaintScaled(Painter, View, Event->rect(), Scale);
    }
  }
  void mousePressEvent(QMouseEvent *Event) override { DeliverPicturePress(window(), *Event); }
  // A double click's second press enters a point like any other press.
  void mouseDoubleClickEvent(QMouseEvent *Event) override { DeliverPicturePress(window(), *Event); }
  void mouseReleaseEvent(QMouseEvent *Event) override { DeliverPictureRelease(window(), *Event); }
  void mouseMoveEvent(QMouseEvent *Event) override { DeliverPictureMove(window(), this, *Event); }
  // On a scaled screen the form may take the pointer while a device pixel of the picture is
  // still under it; its move, delivered next, enters the picture again.
  void leaveEvent(QEvent *) override { Leave(); }

private:
  // The picture pixel that device pixel Device shows along an axis (qt_press.h).
  static int ShownPixel(double Device, double Scale, int Origin, double PerLogical) {
    return PerLogical == 1.0 ? PicturePixelAt(Device, Scale, Origin)
                             : StretchedPixelAt(Device, Scale, Origin, PerLogical);
  }

  // Fewer device pixels than picture pixels: each device pixel is the average of the picture
  // pixels it covers (Qt's smooth scaling), so a one-pixel line stays as a paler one instead of
  // dropping out. The stretched copy is made once for each change of the picture or the size.
  void PaintShrunk(QPainter &Painter, const QImage &View, double Scale) {
    const QSize Device(static_cast<int>(std::lround(width() * Scale)),
                       static_cast<int>(std::lround(height() * Scale)));
    if (Smooth.size() != Device) {
      Smooth = View.scaled(Device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      Smooth.setDevicePixelRatio(Scale);
    }
    Painter.drawImage(QPointF(0, 0), Smooth);
  }

  // Every device pixel in the area gets the one picture pixel it shows by the rule presses
  // follow: no smoothing, no seams between repainted boxes, whatever the factor.
  void PaintScaled(QPainter &Painter, const QImage &View, const QRect &Area, double Scale) {
    const QPoint Origin = mapTo(window(), QPoint(0, 0));
    // The device pixels of the window that the area touches.
    const int X0 = static_cast<int>(std::floor((Area.left() + Origin.x()) * Scale));
    const int Y0 = static_cast<int>(std::floor((Area.top() + Origin.y()) * Scale));
    const int X1 = static_cast<int>(std::ceil((Area.right() + 1 + Origin.x()) * Scale));
    const int Y1 = static_cast<int>(std::ceil((Area.bottom() + 1 + Origin.y()) * Scale));
    if (X1 <= X0 || Y1 <= Y0) return;
    std::vector<int> Column(static_cast<size_t>(X1 - X0));
    const double Kx = PerLogicalX(), Ky = PerLogicalY();
    for (int X = X0; X < X1; ++X)
      Column[static_cast<size_t>(X - X0)] =
          std::clamp(ShownPixel(X, Scale, Origin.x(), Kx), 0, View.width() - 1);
    QImage Block(X1 - X0, Y1 - Y0, QImage::Format_RGB32);
    for (int Y = Y0; Y < Y1; ++Y) {
      const int Row = std::clamp(ShownPixel(Y, Scale, Origin.y(), Ky), 0, View.height() - 1);
      const auto *Source = reinterpret_cast<const QRgb *>(View.constScanLine(Row));
      auto *Target = reinterpret_cast<QRgb *>(Block.scanLine(Y - Y0));
      for (size_t I = 0; I < Column.size(); ++I) Target[I] = Source[Column[I]];
    }
    Block.setDevicePixelRatio(Scale);
    Painter.drawImage(QPointF(X0 / Scale - Origin.x(), Y0 / Scale - Origin.y()), Block);
  }
  static std::optional<TMouseButton> ButtonOf(Qt::MouseButton B) {
    switch (B) {
    case Qt::LeftButton:
      return mbLeft;
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return std::nullopt; // other buttons enter nothing
    }
  }
  static TShiftState ShiftOf(const QMouseEvent &E) {
    TShiftState S = 0;
    const Qt::KeyboardModifiers M = E.modifiers();
    S |= M & Qt::ShiftModifier ? TShiftState{ssShift} : 0u;
    S |= M & Qt::AltModifier ? TShiftState{ssAlt} : 0u;
    S |= M & Qt::ControlModifier ? TShiftState{ssCtrl} : 0u;
    S |= E.buttons() & Qt::LeftButton ? TShiftState{ssLeft} : 0u;
    S |= E.buttons() & Qt::RightButton ? TShiftState{ssRight} : 0u;
    S |= E.buttons() & Qt::MiddleButton ? TShiftState{ssMiddle} : 0u;
    S |= E.type() == QEvent::MouseButtonDblClick ? TShiftState{ssDouble} : 0u;
    return S;
  }

  TImage &FImage;
  QRect Dirty;
  QImage Smooth; // the stretched copy a shrunk picture shows; null when stale
};

std::vector<ImageWidget *> PicturesOf(QWidget *Window) {
  std::vector<ImageWidget *> Pictures;
  for (QWidget *W : Window->findChildren<QWidget *>())
    if (auto *P = dynamic_cast<ImageWidget *>(W); P && P->isVisible()) Pictures.push_back(P);
  return Pictures;
}

} // namespace

// X grabs the pointer for a press of any button, and the toolkit then sends every press to the
// widget first pressed, so both would let a right or middle press on the picture capture too.
// Capture follows the left button alone: its own press on a picture and its release.
bool DeliverPicturePress(QWidget *Window, const QMouseEvent &Event) {
  ImageWidget *Over = nullptr, *Holder = nullptr;
  for (ImageWidget *P : PicturesOf(Window)) {
    // A release that never arrived (the grab broken, the window gone away meanwhile).
    if (!(Event.buttons() & Qt::LeftButton)) P->Captured = false;
    if (P->Captured) Holder = P;
    if (P->Holds(P->PixelUnder(Event))) Over = P;
  }
  if (Over && Event.button() == Qt::LeftButton) Over->Captured = true;
  ImageWidget *Target = Over ? Over : Holder;
  if (!Target) return false;
  Target->Enter(Event);
  return true;
}

void DeliverPictureRelease(QWidget *Window, const QMouseEvent &Event) {
  if (Event.button() != Qt::LeftButton && Event.buttons() & Qt::LeftButton) return;
  for (ImageWidget *P : PicturesOf(Window)) {
    if (P->Captured) P->Release(Event);
    P->Captured = false;
  }
}

// The toolkit gives the move that follows the pointer's leaving a button a window position of
// (-1, -1) (Qt 6.4, offscreen); the receiver's own position, rounded but sound, stands in then.
void DeliverPictureMove(QWidget *Window, QWidget *Receiver, const QMouseEvent &Event) {
  QPointF At = Event.scenePosition();
  const QPointF Sound = QPointF(Receiver->mapTo(Window, QPoint(0, 0))) + Event.position();
  if ((At - Sound).manhattanLength() > 1.0) At = Sound;
  ImageWidget *Over = nullptr, *Holder = nullptr;
  const std::vector<ImageWidget *> Pictures = PicturesOf(Window);
  for (ImageWidget *P : Pictures) {
    if (!(Event.buttons() & Qt::LeftButton)) P->Captured = false;
    if (P->Captured) Holder = P;
    if (P->Holds(P->PixelAt(At))) Over = P;
  }
  ImageWidget *Target = Holder ? Holder : Over;
  for (ImageWidget *P : Pictures)
    if (P != Target) P->Leave();
  if (Target) Target->Move(Event, At);
}

void DeliverPictureLeave(QWidget *Window) {
  for (ImageWidget *P : PicturesOf(Window)) P->Leave();
}

QWidget *NewPictureWidget(TImage &Image) {
  return new ImageWidget(Image);
}

void NativePictureChanged(TNativeControl &Picture, const TBitmap &, const TRect &Box) {
  static_cast<ImageWidget *>(Picture.Widget)->Changed(Box);
}
