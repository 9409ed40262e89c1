// Dragging in the pass view on the desktop backend, with real mouse and key events sent through
// the view's window as the toolkit routes input: an end taken at its marker follows the pointer,
// inside the picture and outside it while captured, until the left button is up; the view's
// texts and picture are then those of the new segment's trace, and the form is left as it was.
// The scaled test (CTest runs it at several QT_SCALE_FACTORs too) takes the screen itself as
// its oracle: each move puts the end on the picture pixel shown under the device pixel.
#include "tests/widget/pass_view_fixture.h"
#include "tests/widget/pixel_codes.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/pass_picture.h"
#include "window/pass_view.h"

#include <QBackingStore>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QWindow>
#include <qpa/qplatformbackingstore.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

class PassDragTest : public TPassViewFormTest {
protected:
  void SetUp() override {
    TPassViewFormTest::SetUp();
    // The form's segment (20, 380) to (300, 200): two passes, P2 inside the area.
    Press(20, 380);
    Press(300, 200);
    ASSERT_EQ(View->Steps().Source, (TSegment{{20, 380}, {300, 200}}));
    FormPixels = Pixels();
  }
  QWidget *ViewWindow() const { return WidgetOf(*View); }
  QWindow *ViewHandle() const { return ViewWindow()->windowHandle(); }
  // Picture pixel P's place in the view's window; the picture is shown one logical pixel a
  // picture pixel here (the view is not fitted to a small screen).
  QPoint At(TPoint P) const {
    QWidget *Picture = WidgetOf(*View->PassesPicture);
    EXPECT_EQ(Picture->size(), QSize(569, 401));
    return Picture->mapTo(ViewWindow(), QPoint(P.X, P.Y));
  }

  // The view shows Segment against the form's area at Step: its lines, its whole trace and
  // its picture are those of that segment's trace.
  void ExpectShows(const TSegment &Segment, size_t Step, const std::string &Where) {
    SCOPED_TRACE(Where);
    const TClipTrace Trace = TraceClipSegment(Segment, WindowVisibleArea);
    const std::vector<std::string> Texts = TraceStepTexts(Trace);
    ASSERT_EQ(View->Steps().Source, Segment);
    ASSERT_EQ(View->StepCount(), Texts.size());
    ASSERT_EQ(View->Step(), Step);
    EXPECT_EQ(PlainText(View->PassText) + "\n", Texts[Step]);
    std::string Whole;
    for (const std::string &T : Texts) Whole += T;
    EXPECT_EQ(PlainText(View->PassTrace) + "\n", Whole);
    EXPECT_EQ(View->PassStep->Caption().rfind("Your own case, not the form's: segment ", 0), 0u)
        << View->PassStep->Caption();
    EXPECT_EQ(ViewWindow()->property("data-case").toString(), "explored");
    TBitmap Want(569, 401);
    TCanvas Canvas(Want);
    DrawPassStep(Canvas, PassSteps(Trace), Step);
    // With what the keys hold framed over it.
    DrawGripFrame(Canvas, MarkedCase({Segment, WindowVisibleArea}, 569, 401), View->KeyGrip());
    const TBitmap &Got = *View->PassesPicture->Picture();
    EXPECT_TRUE(std::equal(Got.Bits(), Got.Bits() + 569 * 401, Want.Bits()))
        << "the view's picture is not the new segment's step";
  }

  // Nothing done in the view reaches the form.
  void ExpectFormUntouched() {
    EXPECT_TRUE(Pixels() == FormPixels) << "the form's picture changed";
    EXPECT_EQ(LastPoint, (TPoint{300, 200}));
    EXPECT_EQ(Form->VisibleArea, WindowVisibleArea);
  }

  std::vector<uint32_t> FormPixels;
};

// P2 taken one pixel off its marker keeps that offset: each move puts it at the pointer less
// (1, -1), on the picture and beyond it while the left button holds the pointer; the step the
// student was on stays, or the last one where the new trace is shorter.
TEST_F(PassDragTest, EndFollowsTheLeftDragInsideAndOutsideUntilTheRelease) {
  View->GoTo(2);
  QTest::mousePress(ViewHandle(), Qt::LeftButton, {}, At({301, 199}));
  EXPECT_EQ(View->Steps().Source.P2, (TPoint{300, 200})) << "a press alone moves nothing";
  struct Move {
    TPoint Pointer;
    const char *Where;
  } Moves[] = {{{351, 149}, "inside the area"},
               {{651, -41}, "beyond the picture's right and top, captured"},
               {{-30, 420}, "beyond its left and bottom"},
               {{561, 31}, "back on the picture, beyond the area"}};
  for (const Move &M : Moves) {
    QTest::mouseMove(ViewHandle(), At(M.Pointer));
    const TSegment Want{{20, 380}, {M.Pointer.X - 1, M.Pointer.Y + 1}};
    ExpectShows(
        Want,
        std::min<size_t>(2, TraceStepTexts(TraceClipSegment(Want, WindowVisibleArea)).size() - 1),
        M.Where);
  }
  QTest::mouseRelease(ViewHandle(), Qt::LeftButton, {}, At({561, 31}));
  const TSegment Dropped{{20, 380}, {560, 32}};
  EXPECT_EQ(View->Steps().Source, Dropped);
  EXPECT_FALSE(View->PassesPicture->Dragging());
  // Released: the pointer moves over the picture and off it, and nothing follows.
  for (const TPoint P : {TPoint{200, 100}, TPoint{561, 31}, TPoint{700, 500}}) {
    QTest::mouseMove(ViewHandle(), At(P));
    EXPECT_EQ(View->Steps().Source, Dropped) << P.X << "," << P.Y;
  }
  EXPECT_TRUE(View->Exploring());
  ExpectFormUntouched();
  // Back to the form's segment, from its stable name.
  static_cast<QPushButton *>(WidgetOf(*View->PassReset))->click();
  EXPECT_EQ(View->Steps().Source, (TSegment{{20, 380}, {300, 200}}));
  EXPECT_EQ(ViewWindow()->property("data-case").toString(), "form");
}

// Right and middle presses take nothing, whatever moves while they are held.
TEST_F(PassDragTest, OnlyTheLeftButtonDrags) {
  for (const Qt::MouseButton Button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mousePress(ViewHandle(), Button, {}, At({300, 200}));
    QTest::mouseMove(ViewHandle(), At({350, 250}));
    QTest::mouseMove(ViewHandle(), At({650, 450}));
    QTest::mouseRelease(ViewHandle(), Button, {}, At({650, 450}));
    QTest::mouseMove(ViewHandle(), At({320, 220}));
    EXPECT_EQ(View->Steps().Source, (TSegment{{20, 380}, {300, 200}})) << Button;
    EXPECT_FALSE(View->Exploring()) << Button;
  }
  ExpectFormUntouched();
}

// From the keyboard, with the view's window active: 2 takes P2, Shift+Right moves it ten
// pixels, Escape lets go, and Right then steps again.
TEST_F(PassDragTest, KeysChooseP2MoveItAndLetGo) {
  ViewWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(ViewWindow()));
  WidgetOf(*View->PassFirst)->setFocus();
  View->GoTo(1);
  QTest::keyClick(ViewHandle(), Qt::Key_2);
  EXPECT_EQ(View->KeyGrip(), TGrip::P2);
  EXPECT_NE(View->PassStep->Caption().find("The arrows move P2"), std::string::npos)
      << View->PassStep->Caption();
  QTest::keyClick(ViewHandle(), Qt::Key_Right, Qt::ShiftModifier);
  ExpectShows({{20, 380}, {310, 200}}, 1, "Shift+Right");
  QTest::keyClick(ViewHandle(), Qt::Key_Up);
  ExpectShows({{20, 380}, {310, 199}}, 1, "Up");
  QTest::keyClick(ViewHandle(), Qt::Key_Escape);
  EXPECT_EQ(View->KeyGrip(), TGrip::None);
  QTest::keyClick(ViewHandle(), Qt::Key_Right);
  EXPECT_EQ(View->Step(), 2u) << "Right steps once nothing is held";
  EXPECT_EQ(View->Steps().Source, (TSegment{{20, 380}, {310, 199}}));
  ExpectFormUntouched();
}

// On a scaled screen: every picture pixel of the view painted its own code and the screen read
// back; a drag from P2's block then puts P2, at each move, on the pixel the screen shows under
// the device pixel moved to, across a few blocks so that every position within one is met.
TEST_F(PassDragTest, ScaledDragLandsOnThePixelUnderThePointer) {
  const double Scale = ViewWindow()->devicePixelRatioF();
  ASSERT_EQ(Scale, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
  PaintCodes(*View->PassesPicture->Canvas());
  QApplication::processEvents();
  const QImage Screen =
      ViewWindow()->backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
  // A device pixel that shows (300, 200), P2's own.
  const QPoint From(static_cast<int>((At({300, 200}).x() + 0.5) * Scale),
                    static_cast<int>((At({300, 200}).y() + 0.5) * Scale));
  ASSERT_EQ(DecodePixel(Screen.pixel(From)), QPoint(300, 200));
  const auto Send = [this, Scale](QPoint Device, QEvent::Type Type, Qt::MouseButtons Held) {
    const QPointF Local(Device.x() / Scale, Device.y() / Scale);
    qt_handleMouseEvent(ViewHandle(), Local, ViewHandle()->mapToGlobal(Local), Held,
                        Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Type,
                        Qt::NoModifier, ++QTest::lastMouseTimestamp);
  };
  QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
  Send(From, QEvent::MouseButtonPress, Qt::LeftButton);
  int Wrong = 0, Moves = 0;
  const int Blocks = static_cast<int>(std::ceil(3 * Scale));
  for (int DY = 0; DY < Blocks; ++DY)
    for (int DX = 0; DX < Blocks; ++DX) {
      const QPoint To = From + QPoint(37 + DX, -23 + DY);
      Send(To, QEvent::MouseMove, Qt::LeftButton);
      ++Moves;
      const std::optional<QPoint> Shown = DecodePixel(Screen.pixel(To));
      ASSERT_TRUE(Shown) << "device " << To.x() << "," << To.y() << " shows no picture pixel";
      const TPoint P2 = View->Steps().Source.P2;
      if ((P2.X != Shown->x() || P2.Y != Shown->y()) && ++Wrong <= 10)
        ADD_FAILURE() << "device " << To.x() << "," << To.y() << " shows " << Shown->x() << ","
                      << Shown->y() << ", P2 went to " << P2.X << "," << P2.Y;
    }
  Send(From, QEvent::MouseButtonRelease, Qt::NoButton);
  EXPECT_EQ(Wrong, 0) << "of " << Moves << " moves";
  EXPECT_FALSE(View->PassesPicture->Dragging());
  ExpectFormUntouched();
}

} // namespace
