// On a scaled screen (run with QT_SCALE_FACTOR set; CTest runs it at 1, 1.25, 1.5, 1.75 and 2):
// the window asks for its place in the screen's own pixels, each picture pixel shows as a block
// of one colour with no seams, the buttons are drawn at the screen's resolution, and a press
// enters exactly the picture pixel that the device pixel under the pointer shows. Presses go
// through the window handle at device positions, as the system delivers them, so the toolkit's
// own choice of widget and its rounding are part of what is tested.
#include "platform/qt/qt_widget.h"
#include "tests/widget/form_fixture.h"
#include "tests/widget/pixel_codes.h"

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformwindow.h>

#include <cmath>
#include <map>
#include <optional>

namespace {

class ScaledFormTest : public FormTest {
protected:
  void SetUp() override {
    FormTest::SetUp();
    Scale = Window()->devicePixelRatioF();
    ASSERT_EQ(Scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  }

  // The window as the screen shows it, one pixel for each device pixel: what the repaints left
  // in the window's backing store, the left part only (the buttons' greys are not codes).
  QImage Screen(bool Whole = false) const {
    QApplication::processEvents();
    const QImage Store = Window()->backingStore()->handle()->toImage();
    EXPECT_EQ(Store.size(), QSize(std::lround(668 * Scale), std::lround(420 * Scale)));
    return Store.copy(0, 0, Whole ? Store.width() : std::lround(580 * Scale), Store.height())
        .convertToFormat(QImage::Format_RGB32);
  }

  void PaintCodes() { ::PaintCodes(*Form->Image1->Canvas()); }

  // A press and release at a device pixel of the window's client area.
  void DevicePress(int X, int Y, Qt::MouseButton Button = Qt::LeftButton,
                   Qt::MouseButtons Held = Qt::NoButton) {
    const QPointF Local(X / Scale, Y / Scale);
    const QPointF Global = Handle()->mapToGlobal(Local);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // never a double click
    qt_handleMouseEvent(Handle(), Local, Global, Held | Button, Button, QEvent::MouseButtonPress,
                        Qt::NoModifier, QTest::lastMouseTimestamp);
    qt_handleMouseEvent(Handle(), Local, Global, Held, Button, QEvent::MouseButtonRelease,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
  }

  // Records where presses land instead of drawing them.
  std::vector<QPoint> Entered;
  void RecordPresses() {
    Form->Image1->OnMouseDown = [this](TObject *, TMouseButton, TShiftState, int X, int Y) {
      Entered.emplace_back(X, Y);
    };
  }

  double Scale = 1;
};

TEST_F(ScaledFormTest, WindowAsksForItsPlaceInDevicePixels) {
  // The layout's units stay as they are; the window and its place in device pixels.
  EXPECT_EQ(Window()->size(), QSize(668, 420));
  EXPECT_EQ(Picture().Width(), 569);
  const QPlatformWindow *Native = Handle()->handle();
  ASSERT_NE(Native, nullptr);
  const QMargins Frame = Native->frameMargins();
  EXPECT_EQ(Native->geometry().topLeft() - QPoint(Frame.left(), Frame.top()), QPoint(193, 114));
  EXPECT_EQ(Native->geometry().size(), QSize(std::lround(668 * Scale), std::lround(420 * Scale)));
}

// Every device pixel over the picture shows one picture pixel, every picture pixel shows as a
// block of whole device pixels of one colour, and the blocks follow in order without a gap.
TEST_F(ScaledFormTest, EachPicturePixelIsACrispBlockWithoutSeams) {
  PaintCodes();
  const QImage S = Screen();
  ASSERT_FALSE(DecodePixel(ColorToPixel(clBtnFace)));
  std::map<std::pair<int, int>, QRect> Blocks;
  for (int Y = 0; Y < S.height(); ++Y)
    for (int X = 0; X < S.width(); ++X)
      if (const std::optional<QPoint> P = DecodePixel(S.pixel(X, Y)))
        Blocks[{P->x(), P->y()}] |= QRect(X, Y, 1, 1);
  ASSERT_EQ(Blocks.size(), size_t{569 * 401}) << "picture pixels lost";
  long long Area = 0;
  for (const auto &[P, Block] : Blocks) {
    Area += static_cast<long long>(Block.width()) * Block.height();
    ASSERT_LE(Block.width(), std::ceil(Scale)) << P.first << "," << P.second;
    ASSERT_GE(Block.width(), std::floor(Scale)) << P.first << "," << P.second;
    ASSERT_LE(Block.height(), std::ceil(Scale)) << P.first << "," << P.second;
    ASSERT_GE(Block.height(), std::floor(Scale)) << P.first << "," << P.second;
  }
  // Blocks that are rectangles of their own colour and tile the picture's device area.
  const QRect Shown(std::lround(8 * Scale), std::lround(8 * Scale),
                    std::lround(577 * Scale) - std::lround(8 * Scale),
                    std::lround(409 * Scale) - std::lround(8 * Scale));
  EXPECT_EQ(Area, static_cast<long long>(Shown.width()) * Shown.height());
  for (int Y = 0; Y < S.height(); ++Y)
    for (int X = 0; X < S.width(); ++X)
      ASSERT_EQ(Shown.contains(X, Y), DecodePixel(S.pixel(X, Y)).has_value())
          << "device " << X << "," << Y;
}

// The oracle is the screen itself: a press at a device pixel enters the picture pixel shown
// there, or nothing where the form shows. Every device pixel in a band of three around each
// edge of the picture is pressed, with the left and with the right button.
TEST_F(ScaledFormTest, PressEntersThePixelShownUnderThePointerAtEveryEdge) {
  PaintCodes();
  const QImage S = Screen();
  RecordPresses();
  const int Left = std::lround(8 * Scale), Right = std::lround(577 * Scale);
  const int Top = std::lround(8 * Scale), Bottom = std::lround(409 * Scale);
  std::vector<QPoint> Devices;
  for (int X = Left - 3; X < Right + 3; ++X)
    for (int Y : {Top - 3, Top - 2, Top - 1, Top, Top + 1, Top + 2, Bottom - 3, Bottom - 2,
                  Bottom - 1, Bottom, Bottom + 1, Bottom + 2})
      Devices.emplace_back(X, Y);
  for (int Y = Top - 3; Y < Bottom + 3; ++Y)
    for (int X : {Left - 3, Left - 2, Left - 1, Left, Left + 1, Left + 2, Right - 3, Right - 2,
                  Right - 1, Right, Right + 1, Right + 2})
      Devices.emplace_back(X, Y);
  int Wrong = 0;
  for (const QPoint D : Devices)
    for (Qt::MouseButton Button : {Qt::LeftButton, Qt::RightButton}) {
      Entered.clear();
      DevicePress(D.x(), D.y(), Button);
      const std::optional<QPoint> Shown = DecodePixel(S.pixel(D));
      const std::vector<QPoint> Want = Shown ? std::vector<QPoint>{*Shown} : std::vector<QPoint>{};
      if (Entered != Want && ++Wrong <= 10)
        ADD_FAILURE() << "device " << D.x() << "," << D.y() << " button " << Button << " shows "
                      << (Shown ? QString("%1,%2").arg(Shown->x()).arg(Shown->y()).toStdString()
                                : "the form")
                      << ", entered " << Entered.size() << " point(s)"
                      << (Entered.empty() ? ""
                                          : QString(" first %1,%2")
                                                .arg(Entered[0].x())
                                                .arg(Entered[0].y())
                                                .toStdString());
    }
  EXPECT_EQ(Wrong, 0) << "of " << 2 * Devices.size() << " presses";
}

// A move of the pointer reports the pixel that a press at the same device pixel enters, at
// every edge, and a leave where the device pixel shows the form.
TEST_F(ScaledFormTest, MoveReportsThePixelAPressEntersAtEveryEdge) {
  PaintCodes();
  const QImage S = Screen();
  std::optional<QPoint> Over;
  Form->Image1->OnMouseMove = [&Over](TObject *, TShiftState, int X, int Y) { Over = {X, Y}; };
  Form->Image1->OnMouseLeave = [&Over](TObject *) { Over.reset(); };
  const int Left = std::lround(8 * Scale), Right = std::lround(577 * Scale);
  const int Top = std::lround(8 * Scale), Bottom = std::lround(409 * Scale);
  std::vector<QPoint> Devices;
  for (int X = Left - 3; X < Right + 3; X += 7)
    for (int Y : {Top - 2, Top - 1, Top, Top + 1, Bottom - 2, Bottom - 1, Bottom, Bottom + 1})
      Devices.emplace_back(X, Y);
  for (int Y = Top - 3; Y < Bottom + 3; Y += 7)
    for (int X : {Left - 2, Left - 1, Left, Left + 1, Right - 2, Right - 1, Right, Right + 1})
      Devices.emplace_back(X, Y);
  int Wrong = 0;
  for (const QPoint D : Devices) {
    const QPointF Local(D.x() / Scale, D.y() / Scale);
    qt_handleMouseEvent(Handle(), Local, Handle()->mapToGlobal(Local), Qt::NoButton, Qt::NoButton,
                        QEvent::MouseMove, Qt::NoModifier, ++QTest::lastMouseTimestamp);
    const std::optional<QPoint> Shown = DecodePixel(S.pixel(D));
    if (Over != Shown && ++Wrong <= 10)
      ADD_FAILURE() << "device " << D.x() << "," << D.y() << " shows "
                    << (Shown ? QString("%1,%2").arg(Shown->x()).arg(Shown->y()).toStdString()
                              : "the form")
                    << ", the move reported "
                    << (Over ? QString("%1,%2").arg(Over->x()).arg(Over->y()).toStdString()
                             : "none");
  }
  EXPECT_EQ(Wrong, 0) << "of " << Devices.size() << " moves";
}

// A left press on the picture still captures on a scaled screen: a right press far outside
// enters the picture pixel that lies under it, counted in the same device pixels.
TEST_F(ScaledFormTest, CapturedPressOutsideIsCountedInDevicePixels) {
  RecordPresses();
  const int Left = std::lround(8 * Scale), Top = std::lround(8 * Scale);
  const QPointF Inside((Left + 40) / Scale, (Top + 40) / Scale);
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  qt_handleMouseEvent(Handle(), Inside, Handle()->mapToGlobal(Inside), Qt::LeftButton,
                      Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier,
                      ++QTest::lastMouseTimestamp);
  DevicePress(Left - 301, Top + 2001, Qt::RightButton, Qt::LeftButton);
  qt_handleMouseEvent(Handle(), Inside, Handle()->mapToGlobal(Inside), Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, ++QTest::lastMouseTimestamp);
  ASSERT_EQ(Entered.size(), size_t{2});
  EXPECT_EQ(Entered[1], QPoint(static_cast<int>(std::floor((-301 + 0.5) / Scale)),
                               static_cast<int>(std::floor((2001 + 0.5) / Scale))));
}

// The buttons at device resolution: some device blocks of the caption "Ok" hold more than one
// colour (on a scaled screen only).
TEST_F(ScaledFormTest, ButtonsAreDrawnAtTheScreensResolution) {
  if (Scale == 1.0) GTEST_SKIP() << "one device pixel per pixel";
  const QImage S = Screen(true);
  int Mixed = 0;
  const int Step = static_cast<int>(std::ceil(Scale));
  for (int Y = std::lround(8 * Scale); Y < std::lround(33 * Scale); Y += Step)
    for (int X = std::lround(584 * Scale); X < std::lround(659 * Scale); X += Step)
      Mixed += S.pixel(X, Y) != S.pixel(X + 1, Y + 1);
  EXPECT_GT(Mixed, 10);
}

} // namespace
