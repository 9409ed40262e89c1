// The form's announcement of every segment it handles: whoever listens hears each one, in the
// order handled, with the figures the form drew, however they listen and however the points
// come (presses, a typed point, a --points file, a link).
#include "tests/unit/headless_fixture.h"
#include "trace/point_lines.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/point_link.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using THeard = std::vector<THandledSegment>;

// Inside, beyond every side, far off the picture, a point twice, the corner missed by under a
// pixel (visible, both ends on one point) and an exchange.
const std::vector<TPoint> Points{{100, 100}, {27, 349},  {154, 362}, {600, -40}, {-3000, 200},
                                 {300, 200}, {300, 200}, {50, 359},  {400, 20}};

// Pixels of the picture alone, as every route takes them.
const std::vector<TPoint> PicturePoints{{100, 100}, {27, 349},  {154, 362}, {568, 0}, {0, 400},
                                        {300, 200}, {300, 200}, {50, 359},  {400, 20}};

// What the form must announce for Points from (0, 0), worked out without the form: each
// segment from the previous point, clipped by the geometry against the window's area.
THeard Expected(const std::vector<TPoint> &Points = ::Points) {
  THeard All;
  TPoint Last{0, 0};
  for (const TPoint &P : Points) {
    THandledSegment H{{Last, P}, {50, 50, 519, 351}, false, {}};
    H.Visible = ClipSegment(H.Segment, H.Clipped, H.Area);
    All.push_back(H);
    Last = P;
  }
  return All;
}

class SegmentNewsTest : public THeadlessFormTest {
protected:
  TSegmentNews::THearing Record(THeard &Into) {
    return Form->SegmentHandled.Listen([&Into](const THandledSegment &H) { Into.push_back(H); });
  }
  void Press(const TPoint &P) { Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, P.X, P.Y); }
};

TEST_F(SegmentNewsTest, EveryListenerHearsEverySegmentInOrder) {
  // Two listeners, and the order they began in either way: neither depends on the other.
  for (const bool FirstListensFirst : {true, false}) {
    SCOPED_TRACE(FirstListensFirst ? "first, then second" : "second, then first");
    SetUp();
    THeard First, Second;
    std::vector<int> Turns;
    auto Listen = [&](THeard &Into, int Who) {
      return Form->SegmentHandled.Listen([&Into, &Turns, Who](const THandledSegment &H) {
        Into.push_back(H);
        Turns.push_back(Who);
      });
    };
    TSegmentNews::THearing A, B;
    if (FirstListensFirst) {
      A = Listen(First, 1);
      B = Listen(Second, 2);
    } else {
      B = Listen(Second, 2);
      A = Listen(First, 1);
    }
    for (const TPoint &P : Points) Press(P);
    EXPECT_EQ(First, Expected());
    EXPECT_EQ(Second, Expected());
    // Each segment is told to both before the next is handled.
    ASSERT_EQ(Turns.size(), 2 * Points.size());
    for (size_t I = 0; I < Points.size(); ++I) EXPECT_NE(Turns[2 * I], Turns[2 * I + 1]);
  }
}

// The announcement carries the form's own area, not a copy of it: a listener that changed it
// would be seen, and the form is what holds it.
TEST_F(SegmentNewsTest, TellsTheAreaTheFormClippedAgainst) {
  THeard Heard;
  const TSegmentNews::THearing H = Record(Heard);
  Form->VisibleArea = {100, 120, 300, 200};
  Press({250, 180});
  ASSERT_EQ(Heard.size(), 1u);
  EXPECT_EQ(Heard[0].Area, (TRect{100, 120, 300, 200}));
  EXPECT_TRUE(Heard[0].Visible);
  // (0, 0) moved onto the left edge, (100, 72), then onto the top: 100 + 150 * 48 / 108.
  EXPECT_EQ(Heard[0].Clipped, (TSegment{{166, 120}, {250, 180}}));
}

TEST_F(SegmentNewsTest, AHearingThatStopsHearsNoMore) {
  THeard Kept, Stopped;
  const TSegmentNews::THearing Keep = Record(Kept);
  {
    const TSegmentNews::THearing Brief = Record(Stopped);
    Press(Points[0]);
  } // the listener's owner is gone
  Press(Points[1]);
  EXPECT_EQ(Stopped.size(), 1u);
  EXPECT_EQ(Kept.size(), 2u);
  EXPECT_EQ(Form->SegmentHandled.ListenerCount(), 1u);

  // One listener ending another's hearing in its own turn: the other is not called after it.
  THeard Late;
  auto Victim = std::make_unique<TSegmentNews::THearing>(Record(Late));
  TSegmentNews::THearing Killer =
      Form->SegmentHandled.Listen([&](const THandledSegment &) { Victim.reset(); });
  // The victim listened before the killer, so it hears this one; then it is gone.
  Press(Points[2]);
  Press(Points[3]);
  EXPECT_EQ(Late.size(), 1u);
}

// A hearing may outlive the form it listened to: stopping it then does nothing.
TEST_F(SegmentNewsTest, AHearingOutlivesTheForm) {
  THeard Heard;
  TSegmentNews::THearing H = Record(Heard);
  Form.reset();
  H.Stop();
  SUCCEED();
}

// Presses, a point typed in the pass view, a --points file and a link all reach the listener
// as the same segments.
TEST_F(SegmentNewsTest, EveryRouteOfPointsIsHeardAsPresses) {
  const std::string File = ::testing::TempDir() + "segment_news_points.txt";
  {
    std::ofstream Out(File);
    Out << "# a scene\n";
    for (const TPoint &P : PicturePoints) Out << P.X << ' ' << P.Y << '\n';
  }
  std::string Link = "points=";
  for (size_t I = 0; I < PicturePoints.size(); ++I)
    Link += (I ? ";" : "") + std::to_string(PicturePoints[I].X) + "," +
            std::to_string(PicturePoints[I].Y);

  const struct {
    const char *Route;
    std::function<void(TForm1 &)> Enter;
  } Routes[] = {
      {"presses",
       [this](TForm1 &) {
         for (const TPoint &P : PicturePoints) Press(P);
       }},
      {"typed",
       [](TForm1 &F) {
         TPassView View(nullptr);
         View.Create();
         View.Watch(F);
         for (const TPoint &P : PicturePoints) {
           View.PassPoint->SetText(std::to_string(P.X) + " " + std::to_string(P.Y));
           View.PassPointAccept(nullptr);
         }
       }},
      {"--points file",
       [&File](TForm1 &F) {
         std::vector<TPoint> Read;
         ASSERT_EQ(ReadPointFile(File, Read), std::nullopt);
         EnterPoints(F, Read);
       }},
      {"link",
       [&Link](TForm1 &F) {
         const std::optional<std::vector<TPoint>> Read = PointsOfLink(Link);
         ASSERT_TRUE(Read);
         EnterPoints(F, *Read);
       }},
  };
  for (const auto &R : Routes) {
    SCOPED_TRACE(R.Route);
    SetUp();
    THeard Heard;
    const TSegmentNews::THearing H = Record(Heard);
    R.Enter(*Form);
    EXPECT_EQ(Heard, Expected(PicturePoints));
  }
  std::remove(File.c_str());
}

} // namespace
