#include "platform/image.h"
#include "platform/press_position.h"
#include "platform/qt/qt_widget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace {

class ImageWidget final : public QWidget {
public:
  explicit ImageWidget(TImage &Image) : FImage(Image) {
    setFocusPolicy(Qt::NoFocus); // presses on the picture never move the keyboard focus
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // What is sent to the screen after a change: the bounding box of everything changed since
  // the last paint, as one rectangle.
  void Changed(const TRect &Box) {
    Dirty |= QRect(Box.Left, Box.Top, Box.Right - Box.Left, Box.Bottom - Box.Top);
    update(Dirty);
  }

protected:
  void paintEvent(QPaintEvent *Event) override {
    Dirty = QRect();
    QPainter Painter(this);
    const TBitmap *Bitmap = FImage.Picture();
    if (!Bitmap) { // nothing drawn yet: the white a new picture starts as
      Painter.fillRect(Event->rect(), Qt::white);
      return;
    }
    // Shared, not copied; drawn at its logical size, so a denser screen shows each picture
    // pixel as a crisp block (no smoothing is asked for).
    const QImage View(reinterpret_cast<const uchar *>(Bitmap->Bits()), Bitmap->Width(),
                      Bitmap->Height(), QImage::Format_RGB32);
    const QRect R = Event->rect() & View.rect();
    Painter.drawImage(R.topLeft(), View, R);
  }
  void mousePressEvent(QMouseEvent *Event) override { Press(Event); }
  // A double click's second press enters a point like any other press.
  void mouseDoubleClickEvent(QMouseEvent *Event) override { Press(Event); }

private:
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
  void Press(QMouseEvent *Event) {
    const std::optional<TMouseButton> Button = ButtonOf(Event->button());
    if (!Button || !FImage.OnMouseDown) return;
    // The picture pixel under the pointer, also between device pixels on a dense screen.
    const QPointF P = Event->position();
    FImage.OnMouseDown(&FImage, *Button, ShiftOf(*Event), PressPixel(P.x()), PressPixel(P.y()));
  }

  TImage &FImage;
  QRect Dirty;
};

} // namespace

TImage::TImage(TComponent *Owner) : TControl(Owner, NativeOf(new ImageWidget(*this))) {}

TImage::~TImage() = default;

TCanvas *TImage::Canvas() {
  if (!FCanvas) {
    FBitmap = std::make_unique<TBitmap>(Width(), Height());
    FCanvas = std::make_unique<TCanvas>(*FBitmap);
    FCanvas->OnChange = [this](const TRect &Box) {
      static_cast<ImageWidget *>(WidgetOf(*this))->Changed(Box);
    };
    WidgetOf(*this)->update();
  }
  return FCanvas.get();
}
