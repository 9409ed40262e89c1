// On a screen of device pixel ratio 2 (run with QT_SCALE_FACTOR=2): the window doubles, each
// picture pixel shows as a crisp 2 x 2 block, the buttons are drawn at the screen's own
// resolution, and a press lands on the picture pixel under the pointer.
#include "platform/qt/qt_widget.h"
#include "tests/widget/form_fixture.h"

#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace {

TEST_F(FormTest, DoubleDensityDoublesEveryPicturePixelAndKeepsTheButtonsSharp) {
  ASSERT_DOUBLE_EQ(Window()->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  EXPECT_EQ(Window()->size(), QSize(668, 420)); // the layout's units stay as they are
  EXPECT_EQ(Picture().Width(), 569);
  Press(100, 100);
  Press(400, 300);
  const QImage Screen = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(Screen.size(), QSize(1336, 840));
  for (int Y = 0; Y < 401; ++Y)
    for (int X = 0; X < 569; ++X)
      for (int D = 0; D < 4; ++D) {
        const QRgb Got = Screen.pixel(2 * (8 + X) + D % 2, 2 * (8 + Y) + D / 2);
        ASSERT_EQ(Got | 0xFF000000u, At(X, Y)) << X << "," << Y << " device " << D;
      }
  // The caption "Ok" at device resolution: some 2 x 2 blocks hold more than one colour.
  int Mixed = 0;
  for (int Y = 2 * 8; Y < 2 * 33; Y += 2)
    for (int X = 2 * 584; X < 2 * 659; X += 2)
      Mixed += Screen.pixel(X, Y) != Screen.pixel(X + 1, Y + 1);
  EXPECT_GT(Mixed, 10);
}

TEST_F(FormTest, DoubleDensityPressLandsOnThePixelUnderThePointer) {
  // Device pixel (217, 217) of the picture's widget is logical (108.5, 108.5) in the window,
  // (100.5, 100.5) in the picture: picture pixel (100, 100).
  QWidget *Picture = WidgetOf(*Form->Image1);
  QMouseEvent Event(QEvent::MouseButtonPress, QPointF(100.5, 100.5),
                    Picture->mapToGlobal(QPointF(100.5, 100.5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(Picture, &Event);
  EXPECT_EQ(LastPoint, (TPoint{100, 100}));
  EXPECT_EQ(At(100, 100), Red);
}

} // namespace
