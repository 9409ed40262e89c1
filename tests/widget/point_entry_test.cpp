// Presses on the picture: the marker, the dotted red segment, its clipped blue part, the pen
// carried to the next marker, and which presses enter points at all.
#include "platform/qt/qt_widget.h"
#include "tests/widget/form_fixture.h"

#include <QPaintEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

int Count(const std::vector<uint32_t> &Pixels, uint32_t Color) {
  return static_cast<int>(std::count(Pixels.begin(), Pixels.end(), Color));
}

TEST_F(FormTest, FirstPressJoinsTheTopLeftPixelAndClipsAtTheCorner) {
  Press(100, 100);
  // The marker's ring, black from the starting pen, where no line crosses it.
  for (auto [X, Y] : {std::pair{99, 98}, {100, 98}, {98, 99}, {101, 99}, {101, 100}, {100, 101}})
    EXPECT_EQ(At(X, Y), Black) << X << "," << Y;
  EXPECT_EQ(At(100, 99), Cream); // the marker's filling
  EXPECT_EQ(At(98, 98), Blue);   // the blue part runs on to the corner
  // Red from the new point, dotted: it starts on (100, 100), its gaps are cream even on white.
  EXPECT_EQ(At(100, 100), Red);
  EXPECT_EQ(At(48, 48), Red);
  EXPECT_EQ(At(49, 49), Cream);
  EXPECT_EQ(At(0, 0), ColorToPixel(clBtnShadow)); // the previous point itself is left out
  // Blue over (50, 50) .. (99, 99): the clipped part, its end (100, 100) left out.
  for (int K = 50; K < 100; ++K) EXPECT_EQ(At(K, K), Blue) << K;
  EXPECT_EQ(Count(Pixels(), Blue), 50);
  EXPECT_EQ(LastPoint, (TPoint{100, 100}));
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, clBlue);
}

TEST_F(FormTest, SegmentWhollyInsideIsBlueFromTheLastPointWithNoExchange) {
  Press(100, 100);
  Press(200, 300);
  // y-major over 200 rows, from the previous point; the new point is only red. The new
  // marker's ring is blue too (the pen the first press left), but for one pixel the red
  // line crosses.
  EXPECT_EQ(Count(Pixels(), Blue), 50 + 200 + 7);
  EXPECT_EQ(At(100, 100), Blue);
  EXPECT_EQ(At(200, 300), Red);
}

TEST_F(FormTest, SegmentWhollyOutsideIsRedOnlyAndTheNextMarkerDotted) {
  LastPoint = {10, 200};
  Press(10, 300);
  EXPECT_EQ(Count(Pixels(), Blue), 0);
  EXPECT_EQ(At(10, 300), Red);
  EXPECT_EQ(At(10, 250), Red); // 50 steps from the new point: an even step
  EXPECT_EQ(At(10, 251), Cream);
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Style, psDot);
  Press(300, 200);
  // The ring in the red dotted pen: red where X + Y is even, cream between.
  EXPECT_EQ(At(300, 198), Red);
  EXPECT_EQ(At(299, 198), Cream);
  EXPECT_EQ(At(301, 199), Red);
}

TEST_F(FormTest, SubPixelCornerMissDrawsNoBlueYetLeavesTheBluePen) {
  LastPoint = {27, 349};
  Press(154, 362);
  EXPECT_EQ(Count(Pixels(), Blue), 0);
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Color, clBlue);
  EXPECT_EQ(Form->Image1->Canvas()->Pen.Style, psSolid);
  Press(300, 200);
  EXPECT_EQ(At(299, 198), Blue);
  EXPECT_EQ(At(300, 198), Blue);
}

TEST_F(FormTest, LeftToRightCrossingRunsFromTheRightEdgeAndLeavesOutItsEnd) {
  LastPoint = {0, 200};
  Press(568, 210);
  EXPECT_EQ(At(519, 210), Blue); // one column past the drawn frame: 519 counts as inside
  EXPECT_EQ(At(51, 200), Blue);  // the last pixel drawn
  EXPECT_EQ(At(50, 200), Black); // the end, left out: the frame shows
  EXPECT_EQ(Count(Pixels(), Blue), 469);
}

TEST_F(FormTest, TwoPressesOnOnePointDrawOnlyTheMarker) {
  Press(300, 200);
  const std::vector<uint32_t> Before = Pixels();
  Press(300, 200);
  const std::vector<uint32_t> After = Pixels();
  int Changed = 0;
  for (size_t I = 0; I < Before.size(); ++I) {
    if (Before[I] == After[I]) continue;
    ++Changed;
    const int X = static_cast<int>(I % 569), Y = static_cast<int>(I / 569);
    EXPECT_TRUE(std::abs(X - 299.5) <= 2 && std::abs(Y - 199.5) <= 2) << X << "," << Y;
  }
  EXPECT_GT(Changed, 0); // the marker in the blue pen over the red start pixel
}

// Presses that must enter points exactly as plain left presses do: the same picture on a
// fresh form driven with left presses only.
TEST_F(FormTest, EveryButtonAndModifierEntersAPointAlike) {
  struct Input {
    int X, Y;
    Qt::MouseButton Button;
    Qt::KeyboardModifiers Modifiers;
  } Inputs[] = {
      {120, 90, Qt::RightButton, {}},
      {400, 300, Qt::MiddleButton, {}},
      {30, 380, Qt::LeftButton, Qt::ShiftModifier},
      {560, 20, Qt::LeftButton, Qt::ControlModifier},
      {250, 250, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier}};
  for (const Input &I : Inputs) Press(I.X, I.Y, I.Button, I.Modifiers);
  const std::vector<uint32_t> Varied = Pixels();
  EXPECT_EQ(LastPoint, (TPoint{250, 250}));
  TearDown();
  SetUp();
  for (const Input &I : Inputs) Press(I.X, I.Y);
  EXPECT_EQ(Pixels(), Varied);
}

TEST_F(FormTest, OtherButtonsTheWheelAndTheFormBesideThePictureEnterNothing) {
  const std::vector<uint32_t> Start = Pixels();
  Press(100, 100, Qt::BackButton);
  Press(100, 100, Qt::ForwardButton);
  QWheelEvent Wheel(QPointF(108, 108), Window()->mapToGlobal(QPointF(108, 108)), QPoint(),
                    QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(WidgetOf(*Form->Image1), &Wheel);
  // Right of the buttons, and on the form's border strip left of the picture.
  QTest::mouseClick(Handle(), Qt::LeftButton, {}, QPoint(630, 300));
  QTest::mouseClick(Handle(), Qt::RightButton, {}, QPoint(3, 200));
  EXPECT_EQ(Pixels(), Start);
  EXPECT_EQ(LastPoint, (TPoint{0, 0}));
}

TEST_F(FormTest, DoubleClickEntersTwoPoints) {
  int Presses = 0;
  Form->Image1->OnMouseDown = [&, Handler = Form->Image1->OnMouseDown](auto... Args) {
    ++Presses;
    Handler(Args...);
  };
  QTest::mouseDClick(Handle(), Qt::LeftButton, {}, QPoint(8 + 150, 8 + 150));
  EXPECT_EQ(Presses, 2);
  const std::vector<uint32_t> Doubled = Pixels();
  EXPECT_EQ(LastPoint, (TPoint{150, 150}));
  TearDown();
  SetUp();
  Press(150, 150);
  const std::vector<uint32_t> Once = Pixels();
  Press(150, 150);
  EXPECT_NE(Once, Pixels()); // the second press shows: its marker is drawn in the blue pen
  EXPECT_EQ(Pixels(), Doubled);
}

// With the left button held after a press on the picture, presses anywhere reach it, with
// coordinates outside the picture; they are clipped and drawn like any other.
TEST_F(FormTest, CapturedPressFarOutsideEntersAnOutsidePoint) {
  QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(8 + 100, 8 + 100));
  QTest::mousePress(Handle(), Qt::RightButton, {}, QPoint(-200, -120));
  QTest::mouseRelease(Handle(), Qt::RightButton, {}, QPoint(-200, -120));
  EXPECT_EQ(LastPoint, (TPoint{-208, -128}));
  // The clipped part runs from the area's top edge down to (100, 100), which is left out.
  TSegment Clipped;
  ASSERT_TRUE(ClipSegment({{100, 100}, {-208, -128}}, Clipped, Form->VisibleArea));
  EXPECT_EQ(At(Clipped.P1.X, Clipped.P1.Y), Blue);
  QTest::mousePress(Handle(), Qt::MiddleButton, {}, QPoint(1500, 900));
  QTest::mouseRelease(Handle(), Qt::MiddleButton, {}, QPoint(1500, 900));
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(8 + 100, 8 + 100));
  EXPECT_EQ(LastPoint, (TPoint{1492, 892}));
  // The red segment crosses the right border at step 1492 - 568 = 924 from the new point,
  // an even step, and y = 892 - 554.
  EXPECT_EQ(At(568, 338), Red);
}

// Only the left button captures: while a right or middle press on the picture is held, the
// toolkit sends every press to the picture as X does, and none of them may enter a point. Then,
// whatever came before, a left press captures as usual.
TEST_F(FormTest, OnlyALeftPressOnThePictureCaptures) {
  struct Case {
    const char *Title;
    Qt::MouseButton Held;
    std::vector<std::pair<Qt::MouseButton, QPoint>> Outside; // window positions
  } Cases[] = {
      {"right held, left and middle outside",
       Qt::RightButton,
       {{Qt::LeftButton, {-200, -120}}, {Qt::MiddleButton, {1500, 900}}}},
      {"middle held, left and right outside",
       Qt::MiddleButton,
       {{Qt::LeftButton, {-200, -120}}, {Qt::RightButton, {1500, 900}}}},
      {"middle held, right twice outside",
       Qt::MiddleButton,
       {{Qt::RightButton, {-200, -120}}, {Qt::RightButton, {-200, -120}}}},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Title);
    std::vector<TPoint> Entered;
    Form->Image1->OnMouseDown = [&](TObject *, TMouseButton, TShiftState, int X, int Y) {
      Entered.push_back({X, Y});
    };
    QTest::mousePress(Handle(), C.Held, {}, QPoint(8 + 100, 8 + 100));
    for (const auto &[Button, At] : C.Outside) {
      QTest::mousePress(Handle(), Button, {}, At);
      QTest::mouseRelease(Handle(), Button, {}, At);
    }
    QTest::mouseRelease(Handle(), C.Held, {}, QPoint(8 + 100, 8 + 100));
    EXPECT_EQ(Entered, (std::vector<TPoint>{{100, 100}}));
    // A left press captures now: the right press outside enters its point.
    Entered.clear();
    QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(8 + 200, 8 + 200));
    QTest::mousePress(Handle(), Qt::RightButton, {}, QPoint(-200, -120));
    QTest::mouseRelease(Handle(), Qt::RightButton, {}, QPoint(-200, -120));
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(8 + 200, 8 + 200));
    EXPECT_EQ(Entered, (std::vector<TPoint>{{200, 200}, {-208, -128}}));
    // And after its release, a right press outside enters nothing again.
    Entered.clear();
    QTest::mouseClick(Handle(), Qt::RightButton, {}, QPoint(-200, -120));
    EXPECT_TRUE(Entered.empty());
  }
}

} // namespace

namespace {

// Records the region of every paint the picture gets.
class PaintSpy : public QObject {
public:
  std::vector<QRegion> Regions;
  bool eventFilter(QObject *, QEvent *E) override {
    if (E->type() == QEvent::Paint) Regions.push_back(static_cast<QPaintEvent *>(E)->region());
    return false;
  }
};

// After a press only the bounding box of the marker and both lines goes to the screen.
TEST_F(FormTest, PressRepaintsOnlyTheBoxOfWhatChanged) {
  Press(100, 100);
  QApplication::processEvents();
  PaintSpy Spy;
  WidgetOf(*Form->Image1)->installEventFilter(&Spy);
  Press(300, 200);
  QTRY_COMPARE(Spy.Regions.size(), size_t{1});
  // Marker (298, 198)-(301, 201); red (300, 200) down to (101, 101); blue (100, 100) on.
  EXPECT_EQ(Spy.Regions[0], QRegion(100, 100, 202, 102));
  // A press far outside, cut to the picture: the red line runs in from its right edge.
  Spy.Regions.clear();
  LastPoint = {300, 200};
  QTest::mousePress(Handle(), Qt::LeftButton, {}, QPoint(8 + 300, 8 + 200));
  QTest::mousePress(Handle(), Qt::RightButton, {}, QPoint(5000, 200 + 8));
  QTRY_VERIFY(!Spy.Regions.empty());
  QTest::mouseRelease(Handle(), Qt::RightButton, {}, QPoint(5000, 200 + 8));
  QTest::mouseRelease(Handle(), Qt::LeftButton, {}, QPoint(8 + 300, 8 + 200));
  EXPECT_EQ(Spy.Regions.back().boundingRect().right(), 568);
  EXPECT_EQ(Spy.Regions.back().rectCount(), 1);
}

} // namespace
