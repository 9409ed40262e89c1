// The window carries the program's icon at its fixed sizes, so that window managers that know
// no desktop entries show it, and the 16-pixel size keeps the segment's red and blue.
#include "platform/application.h"
#include "tests/widget/form_fixture.h"
#include "window/program.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

namespace {

class IconTest : public FormTest {
protected:
  static void SetUpTestSuite() {
    // The test's own toolkit is already up: Initialize only gives it the program's identity.
    static char Name[] = "icon_test";
    static char *Argv[] = {Name, nullptr};
    int Argc = 1;
    DescribeProgram(*Application);
    Application->Initialize(Argc, Argv);
  }
};

int CountNear(const QImage &Image, QRgb Colour) {
  int Count = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) {
      const QRgb P = Image.pixel(X, Y);
      if (qAbs(qRed(P) - qRed(Colour)) < 40 && qAbs(qGreen(P) - qGreen(Colour)) < 40 &&
          qAbs(qBlue(P) - qBlue(Colour)) < 40 && qAlpha(P) > 200)
        ++Count;
    }
  return Count;
}

TEST_F(IconTest, WindowCarriesTheProgramIconAtEachFixedSize) {
  const QIcon Icon = QGuiApplication::windowIcon();
  ASSERT_FALSE(Icon.isNull());
  const QList<QSize> Sizes = Icon.availableSizes();
  for (int Size : {16, 32, 48, 64, 128})
    EXPECT_TRUE(Sizes.contains(QSize(Size, Size))) << Size << " px missing";
  // What the toolkit hands the window manager: the window's own icon, the program's.
  EXPECT_EQ(Handle()->icon().cacheKey(), Icon.cacheKey());
  EXPECT_EQ(Window()->windowIcon().cacheKey(), Icon.cacheKey());
}

TEST_F(IconTest, SmallSizesKeepTheRedDashesAndTheBlueSegment) {
  // The large drawing rendered at 16 px has no pixel near pure red or blue, and at 32 px one
  // red pixel: the small drawings keep several dashes of red beside the blue part.
  const QIcon Icon = QGuiApplication::windowIcon();
  for (auto [Size, Least] : {std::pair{16, 6}, {32, 20}}) {
    const QImage Image =
        Icon.pixmap(QSize(Size, Size)).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(Image.size(), QSize(Size, Size));
    EXPECT_GE(CountNear(Image, qRgb(255, 0, 0)), Least) << Size << " px";
    EXPECT_GE(CountNear(Image, qRgb(0, 0, 255)), Least) << Size << " px";
  }
}

} // namespace
