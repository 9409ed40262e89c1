// Replaying a scene: the points a page's link names, and points entered at start through the
// program block, which must leave the form's picture and the pass view exactly as the same
// presses made by hand once the form is shown.
#include "platform/application.h"
#include "platform/headless/headless.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/point_link.h"
#include "window/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using TPoints = std::vector<TPoint>;

TEST(PointLink, ReadsTheSequenceOrNothing) {
  const struct {
    const char *Fragment;
    std::optional<TPoints> Points;
  } Cases[] = {
      {"", TPoints{}},
      {"points=", TPoints{}},
      {"points=100,100", TPoints{{100, 100}}},
      {"points=27,349;154,362;-5,0", TPoints{{27, 349}, {154, 362}, {-5, 0}}},
      {"points=-2147483648,2147483647", TPoints{{INT32_MIN, INT32_MAX}}},
      // Not the sequence: each gives nothing at all, not the points before the fault.
      {"points=1,2;", std::nullopt},
      {"points=1,2;;3,4", std::nullopt},
      {"points=1", std::nullopt},
      {"points=1,2,3", std::nullopt},
      {"points=1;2", std::nullopt},
      {"points=+1,2", std::nullopt},
      {"points= 1,2", std::nullopt},
      {"points=1.5,2", std::nullopt},
      {"points=0x10,2", std::nullopt},
      {"points=2147483648,0", std::nullopt},
      {"points=1,2#", std::nullopt},
      {"points=--1,2", std::nullopt},
      {"points=1,-", std::nullopt},
      {"point=1,2", std::nullopt},
      {"Points=1,2", std::nullopt},
      {"points", std::nullopt},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Fragment);
    EXPECT_EQ(PointsOfLink(C.Fragment), C.Points);
  }
}

// The pass view's own case beside the points, spaced pairs as "Copy points" writes them, and a
// refusal that names the first wrong word and where it begins.
TEST(PointLink, ReadsTheSceneOrNamesTheWrongWord) {
  using TSeg = std::optional<TSegment>;
  using TArea = std::optional<TRect>;
  const struct {
    const char *Fragment;
    bool Read;
    TPoints Points;
    TSeg Segment;
    TArea Area;
    const char *Token;
    size_t Place;
  } Cases[] = {
      {"points=100 100;200   300", true, {{100, 100}, {200, 300}}, {}, {}, "", 0},
      {"points=100 100\n200 300\n", true, {{100, 100}, {200, 300}}, {}, {}, "", 0},
      {"points=1,2&segment=0,0,300,200&area=10,20,30,40", true, {{1, 2}},
       TSegment{{0, 0}, {300, 200}}, TRect{10, 20, 30, 40}, "", 0},
      {"segment=-5,6,7,-8", true, {}, TSegment{{-5, 6}, {7, -8}}, {}, "", 0},
      {"area=5,5,5,5&points=", true, {}, {}, TRect{5, 5, 5, 5}, "", 0},
      // Each wrong word, and its place from 1.
      {"points=1,2;x,4", false, {}, {}, {}, "x", 12},
      {"points=1,2&segment=1,2,3", false, {}, {}, {}, "", 25}, // just past its end
      {"points=1,2&segment=1,2,3,4,5", false, {}, {}, {}, "4,5", 26},
      {"area=10,0,5,9", false, {}, {}, {}, "10,0,5,9", 6},
      {"points=1,2&points=3,4", false, {}, {}, {}, "points", 12},
      {"points=1,2&zoom=3", false, {}, {}, {}, "zoom", 12},
      {"points=1,2&", false, {}, {}, {}, "", 12},
      {"points=1,2;", false, {}, {}, {}, "", 12},
      {"points=1 ,2", false, {}, {}, {}, "1 ", 8},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Fragment);
    const TSceneReading R = ReadSceneLink(C.Fragment);
    ASSERT_EQ(R.Scene.has_value(), C.Read);
    if (C.Read) {
      EXPECT_EQ(R.Scene->Points, C.Points);
      EXPECT_EQ(R.Scene->Segment, C.Segment);
      EXPECT_EQ(R.Scene->Area, C.Area);
      // What "Copy link" writes reads back as the same scene.
      const TSceneReading Again = ReadSceneLink(SceneFragment(*R.Scene));
      ASSERT_TRUE(Again.Scene);
      EXPECT_EQ(Again.Scene->Points, C.Points);
      EXPECT_EQ(Again.Scene->Segment, C.Segment);
      EXPECT_EQ(Again.Scene->Area, C.Area);
    } else {
      EXPECT_EQ(R.Token, C.Token);
      EXPECT_EQ(R.Place, C.Place);
    }
  }
}

char ProgramName[] = "clipdemo";
char *ProgramArgv[] = {ProgramName, nullptr};

struct TScene {
  std::vector<uint32_t> Form, View;
  size_t Steps = 0;
  TPoint Last;
};

// Empty for a picture not drawn on yet, which shows white.
std::vector<uint32_t> Pixels(const TImage &Image) {
  if (!Image.Picture()) return {};
  const TBitmap &B = *Image.Picture();
  return {B.Bits(), B.Bits() + static_cast<size_t>(B.Width()) * B.Height()};
}

// The program block with the pass view, the points replayed before the run, or pressed one
// event each once the form is shown; the scene as the first event after them finds it.
TScene RunProgram(const TPoints &Replayed, const TPoints &Pressed) {
  HeadlessReset();
  LastPoint = {0, 0};
  DescribeProgram(*Application);
  int Argc = 1;
  Application->Initialize(Argc, ProgramArgv);
  Application->CreateForm(Form1);
  Application->CreateForm(PassView);
  EXPECT_TRUE(Form1 && PassView);
  PassView->Watch(*Form1);
  PassView->Show();
  EnterPoints(*Form1, Replayed);
  TScene Scene;
  for (const TPoint &P : Pressed)
    Headless().Events.emplace_back(
        [P] { Form1->Image1->OnMouseDown(Form1->Image1, mbLeft, 0, P.X, P.Y); });
  Headless().Events.emplace_back([&Scene] {
    Scene = {Pixels(*Form1->Image1), Pixels(*PassView->PassesPicture), PassView->StepCount(),
             LastPoint};
    Form1->Button1->Click();
  });
  EXPECT_EQ(Application->Run(), 0);
  return Scene;
}

TEST(Replay, EqualsThePressesPixelForPixel) {
  // Inside, outside on every side, far off the picture, twice the same point, the corner case
  // whose segment leaves nothing blue, and an exchange.
  const TPoints Points{{100, 100}, {27, 349},  {154, 362}, {600, -40}, {-3000, 200}, {300, 200},
                       {300, 200}, {568, 400}, {50, 359},  {400, 20},  {10, 10}};
  const TScene Pressed = RunProgram({}, Points), Replayed = RunProgram(Points, {});
  const TScene Nothing = RunProgram({}, {});
  EXPECT_NE(Pressed.Form, Nothing.Form); // the presses drew
  EXPECT_TRUE(Replayed.Form == Pressed.Form);
  EXPECT_TRUE(Replayed.View == Pressed.View);
  EXPECT_EQ(Replayed.Steps, Pressed.Steps);
  EXPECT_GT(Replayed.Steps, 0u); // the view shows the last segment
  EXPECT_EQ(Replayed.Last, (TPoint{10, 10}));
  EXPECT_EQ(Pressed.Last, (TPoint{10, 10}));
}

} // namespace
