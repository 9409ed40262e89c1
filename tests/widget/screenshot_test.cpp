// The README's screenshot is the program's own: this drives a few presses, grabs the window and
// compares the picture with docs/screenshot.png. CLIPDEMO_UPDATE_SCREENSHOT=1 writes it anew;
// otherwise the grab goes under the build folder, to look at, wherever the test is run from.
#include "tests/widget/form_fixture.h"
#include "window/pass_view.h"

#include <QImage>
#include <QPixmap>

#include <cstdlib>

namespace {

TEST_F(FormTest, ReadmeScreenshotIsWhatTheProgramShows) {
  // From (0, 0): into the corner, across the area, out past the right edge, along outside
  // the top, back in from above, and a corner missed by under a pixel.
  for (auto [X, Y] : {std::pair{150, 120},
                      {420, 300},
                      {560, 180},
                      {540, 20},
                      {200, 30},
                      {300, 200},
                      {27, 349},
                      {154, 362},
                      {100, 260}})
    Press(X, Y);
  const QImage Shot = Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString Committed = QStringLiteral(CLIPDEMO_SOURCE_DIR "/docs/screenshot.png");
  if (qEnvironmentVariableIntValue("CLIPDEMO_UPDATE_SCREENSHOT") == 1) {
    ASSERT_TRUE(Shot.save(Committed));
    return;
  }
  Shot.save(QStringLiteral(CLIPDEMO_BINARY_DIR "/screenshot.png"));
  const QImage Kept = QImage(Committed).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(Kept.isNull()) << "no " << Committed.toStdString();
  ASSERT_EQ(Kept.size(), Shot.size());
  // The picture is drawn pixel by pixel by the program: it must match exactly.
  EXPECT_EQ(Kept.copy(8, 8, 569, 401), Shot.copy(8, 8, 569, 401))
      << "docs/screenshot.png is out of date: run this test with CLIPDEMO_UPDATE_SCREENSHOT=1";
}

// The README's picture of the pass view: the corner missed by under a pixel, at its second
// pass, where the magnifier shows the truncation that leaves nothing blue. docs/pass-view.png,
// written and compared as above: the step's picture and the magnifier exactly.
TEST_F(FormTest, ReadmePassViewScreenshotIsWhatTheViewShows) {
  TPassView View(nullptr);
  View.Create();
  View.Watch(*Form);
  View.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(View)));
  Press(27, 349);
  Press(154, 362);
  // The codes, the test, pass 1's move and new code, pass 2's exchange, then its move.
  View.GoTo(5);
  ASSERT_EQ(View.Steps().List[5].Kind, TPassStepKind::Move);
  ASSERT_EQ(View.Steps().List[5].Pass, 1);
  const QImage Shot = WidgetOf(View)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString Committed = QStringLiteral(CLIPDEMO_SOURCE_DIR "/docs/pass-view.png");
  if (qEnvironmentVariableIntValue("CLIPDEMO_UPDATE_SCREENSHOT") == 1) {
    ASSERT_TRUE(Shot.save(Committed));
    return;
  }
  Shot.save(QStringLiteral(CLIPDEMO_BINARY_DIR "/pass-view.png"));
  const QImage Kept = QImage(Committed).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(Kept.isNull()) << "no " << Committed.toStdString();
  ASSERT_EQ(Kept.size(), Shot.size());
  for (TImage *Picture : {View.PassesPicture, View.PassMagnifier}) {
    const QRect Box(Picture->Left(), Picture->Top(), Picture->Width(), Picture->Height());
    EXPECT_EQ(Kept.copy(Box), Shot.copy(Box))
        << "docs/pass-view.png is out of date: run this test with CLIPDEMO_UPDATE_SCREENSHOT=1";
  }
}

} // namespace
