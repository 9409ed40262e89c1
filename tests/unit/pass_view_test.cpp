// The pass view on the headless backend: its layout, its steps against cliptrace's lines, the
// buttons, keys and Play's timer moving the step, and the watch on the main form, which must
// leave the form's picture exactly as it is without the view.
#include "platform/headless/headless.h"
#include "tests/unit/pass_view_fixture.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/typed_point.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

class PassViewTest : public THeadlessPassViewTest {
protected:
  void Press(int X, int Y) { Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, X, Y); }
  // The segment From -> To entered as the form's user would: From is the last point.
  void Enter(TPoint From, TPoint To) {
    LastPoint = From;
    Press(To.X, To.Y);
  }
  unsigned short Key(unsigned short K) {
    View->KeyDown(K, 0);
    return K;
  }
};

std::string Lines(std::string Text) {
  if (!Text.empty() && Text.back() == '\n') Text.pop_back();
  return Text;
}

// The README's classroom cases, the corner cases of truncation, ends far outside, and a
// deterministic spread over and around the picture.
std::vector<TSegment> Cases() {
  std::vector<TSegment> All{
      {{27, 349}, {154, 362}}, {{0, 0}, {300, 200}},     {{100, 100}, {200, 200}},
      {{0, 0}, {568, 0}},      {{600, 400}, {-20, -30}}, {{-1000000, 5}, {1000000, 300}},
      {{50, 359}, {400, 20}},  {{518, 350}, {519, 351}}, {{10, 10}, {20, 20}},
  };
  uint32_t Seed = 12345;
  auto Next = [&Seed](int Span) {
    Seed = Seed * 1103515245u + 12345u;
    return static_cast<int>((Seed >> 8) % static_cast<uint32_t>(Span)) - 100;
  };
  for (int I = 0; I < 60; ++I) All.push_back({{Next(770), Next(600)}, {Next(770), Next(600)}});
  return All;
}

TEST_F(PassViewTest, LayoutIsBound) {
  EXPECT_EQ(View->Name, "Passes");
  EXPECT_EQ(View->Native().Text, "Passes");
  EXPECT_EQ(View->PassesPicture->Native().Id, "PassesPicture");
  EXPECT_EQ(View->PassesPicture->Width(), 569);
  EXPECT_EQ(View->PassesPicture->Height(), 401);
  EXPECT_EQ(View->PassText->Native().Id, "PassText");
  const std::vector<std::pair<TButton *, const char *>> Buttons{{View->PassFirst, "PassFirst"},
                                                                {View->PassPrev, "PassPrev"},
                                                                {View->PassNext, "PassNext"},
                                                                {View->PassLast, "PassLast"},
                                                                {View->PassPlay, "PassPlay"}};
  for (size_t I = 0; I < Buttons.size(); ++I) {
    EXPECT_EQ(Buttons[I].first->Native().Id, Buttons[I].second);
    EXPECT_EQ(View->Native().FocusOrder.at(I), &Buttons[I].first->Native());
  }
  EXPECT_EQ(View->PassPlay->Caption(), "Play");
  EXPECT_EQ(View->StepCount(), 0u);
  View->PassNext->Click(); // nothing to step through yet
  View->PassPlay->Click();
  EXPECT_FALSE(View->Playing());
}

// Every step's text is exactly cliptrace's lines for it, and the outline marks its line.
TEST_F(PassViewTest, EachStepIsCliptracesLines) {
  for (const TSegment &S : Cases()) {
    SCOPED_TRACE(PointText(S.P1) + " -> " + PointText(S.P2));
    Enter(S.P1, S.P2);
    const TClipTrace Trace = TraceClipSegment(S, WindowVisibleArea);
    const std::vector<std::string> Texts = TraceStepTexts(Trace);
    ASSERT_EQ(View->StepCount(), Texts.size());
    EXPECT_EQ(View->Step(), 0u);
    for (size_t I = 0; I < View->StepCount(); ++I) {
      View->GoTo(I);
      EXPECT_EQ(View->PassText->Caption(), Lines(Texts[I])) << "step " << I;
      EXPECT_EQ(View->PassOutline->Native().MarkedFirst,
                static_cast<int>(View->Steps().List[I].Outline));
      EXPECT_EQ(View->PassOutline->Native().MarkedCount, View->Steps().List[I].OutlineCount);
      EXPECT_EQ(View->PassStep->Caption(), "Segment " + PointText(S.P1) + " → " + PointText(S.P2) +
                                               ": step " + std::to_string(I + 1) + " of " +
                                               std::to_string(Texts.size()));
    }
  }
}

TEST_F(PassViewTest, ButtonsAndKeysMoveTheStep) {
  Enter({-100, 500}, {700, -80}); // four passes
  ASSERT_GE(View->StepCount(), 10u);
  const size_t Last = View->StepCount() - 1;
  struct Move {
    std::function<void()> Do;
    size_t Want;
  } Moves[] = {
      {[&] { View->PassPrev->Click(); }, 0},     {[&] { View->PassNext->Click(); }, 1},
      {[&] { View->PassNext->Click(); }, 2},     {[&] { View->PassLast->Click(); }, Last},
      {[&] { View->PassNext->Click(); }, Last},  {[&] { View->PassPrev->Click(); }, Last - 1},
      {[&] { View->PassFirst->Click(); }, 0},    {[&] { EXPECT_EQ(Key(vkRight), 0); }, 1},
      {[&] { EXPECT_EQ(Key(vkEnd), 0); }, Last}, {[&] { EXPECT_EQ(Key(vkLeft), 0); }, Last - 1},
      {[&] { EXPECT_EQ(Key(vkHome), 0); }, 0},   {[&] { EXPECT_EQ(Key('A'), 'A'); }, 0},
  };
  for (size_t I = 0; I < std::size(Moves); ++I) {
    Moves[I].Do();
    EXPECT_EQ(View->Step(), Moves[I].Want) << "move " << I;
    EXPECT_EQ(View->PassText->Caption(),
              Lines(TraceStepTexts(
                  TraceClipSegment({{-100, 500}, {700, -80}}, WindowVisibleArea))[View->Step()]));
  }
}

TEST_F(PassViewTest, PlayStepsOnTheTimerAndStopsAtTheLast) {
  Enter({-100, 500}, {700, -80});
  const size_t Steps = View->StepCount();
  EXPECT_EQ(Key(vkSpace), 0);
  EXPECT_TRUE(View->Playing());
  EXPECT_EQ(View->PlayTimer()->Interval(), 1000);
  EXPECT_EQ(View->PassPlay->Caption(), "Pause");
  for (size_t I = 1; I < Steps; ++I) {
    HeadlessTick();
    EXPECT_EQ(View->Step(), I);
  }
  EXPECT_FALSE(View->Playing());
  EXPECT_EQ(View->PassPlay->Caption(), "Play");
  HeadlessTick();
  EXPECT_EQ(View->Step(), Steps - 1);
  // Play at the last step starts over; Pause holds the step.
  View->PassPlay->Click();
  EXPECT_EQ(View->Step(), 0u);
  HeadlessTick();
  View->PassPlay->Click();
  HeadlessTick();
  EXPECT_EQ(View->Step(), 1u);
  EXPECT_FALSE(View->Playing());
}

// The view shows the segment of the last press, from the previous point the form kept; when
// deferred, once for the presses before it.
TEST_F(PassViewTest, FollowsTheLastPress) {
  Press(300, 200);
  EXPECT_EQ(View->Steps().Source, (TSegment{{0, 0}, {300, 200}}));
  View->PassLast->Click();
  Press(27, 349);
  EXPECT_EQ(View->Steps().Source, (TSegment{{300, 200}, {27, 349}}));
  EXPECT_EQ(View->Step(), 0u);

  int Requests = 0;
  View->OnPending = [&Requests] { ++Requests; };
  Press(154, 362);
  Press(600, 10);
  Press(-5, 100);
  EXPECT_EQ(Requests, 1);
  EXPECT_EQ(View->Steps().Source, (TSegment{{300, 200}, {27, 349}})); // not yet
  View->ShowPending();
  EXPECT_EQ(View->Steps().Source, (TSegment{{600, 10}, {-5, 100}}));
  View->ShowPending(); // nothing waits
  Press(10, 10);
  EXPECT_EQ(Requests, 2);
}

// The form's picture, pixel for pixel and box for box, with and without the view watching.
TEST_F(PassViewTest, FormsPictureIsUnchangedByTheView) {
  const std::vector<TPoint> Points{{27, 349},  {154, 362}, {300, 200},   {-40, 600},
                                   {568, 400}, {50, 359},  {1000, -1000}};
  auto Run = [&Points](bool Watched) {
    HeadlessReset();
    LastPoint = {0, 0};
    TForm1 F(nullptr);
    F.Create();
    TPassView V(nullptr);
    V.Create();
    if (Watched) V.Watch(F);
    for (const TPoint &P : Points) F.Image1->OnMouseDown(F.Image1, mbLeft, 0, P.X, P.Y);
    F.Button2->Click();
    F.Image1->OnMouseDown(F.Image1, mbRight, ssShift, 100, 100);
    const TBitmap &B = *F.Image1->Picture();
    return std::make_pair(std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height()),
                          F.Image1->Native().Changed);
  };
  const auto Plain = Run(false), Watched = Run(true);
  EXPECT_TRUE(Plain.first == Watched.first);
  EXPECT_EQ(Plain.second, Watched.second);
}

// ---- The pointer readout and the typed point.

// A refusal names what is wrong: no numbers, the word that is not one, a missing Y, or the
// word too many.
TEST(TypedPoint, TwoIntegersApartBySpacesOrAComma) {
  using P = TTypedPointProblem;
  struct Case {
    const char *Text;
    std::optional<TPoint> Want;
    TTypedPointProblem Problem;
    const char *Token;
  } Cases[] = {
      {"100 200", TPoint{100, 200}, P::None, ""},
      {"100, 200", TPoint{100, 200}, P::None, ""},
      {"  7\t,8  ", TPoint{7, 8}, P::None, ""},
      {"0,0", TPoint{0, 0}, P::None, ""},
      {"-5   -6", TPoint{-5, -6}, P::None, ""},
      {"2147483647 -2147483648", TPoint{2147483647, -2147483647 - 1}, P::None, ""},
      {"", std::nullopt, P::NoNumbers, ""},
      {"   ", std::nullopt, P::NoNumbers, ""},
      {"100", std::nullopt, P::SecondMissing, ""},
      {"100,", std::nullopt, P::SecondMissing, ""},
      {"100 200 300", std::nullopt, P::OneTooMany, "300"},
      {"100,,200", std::nullopt, P::NotANumber, ","},
      {"1.5 2", std::nullopt, P::NotANumber, "1.5"},
      {"12-3", std::nullopt, P::NotANumber, "12-3"},
      {"+1 2", std::nullopt, P::NotANumber, "+1"},
      {"x 2", std::nullopt, P::NotANumber, "x"},
      {"2147483648 0", std::nullopt, P::NotANumber, "2147483648"},
      {"1; 2", std::nullopt, P::NotANumber, "1;"},
      {"1 2;", std::nullopt, P::NotANumber, "2;"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(::testing::Message() << '"' << C.Text << '"');
    const TTypedPoint Got = ParseTypedPoint(C.Text);
    EXPECT_EQ(Got.Point, C.Want);
    EXPECT_EQ(Got.Problem, C.Problem);
    EXPECT_EQ(Got.Token, C.Token);
  }
}

TEST_F(PassViewTest, PointerReadoutFollowsThePointerOverTheFormsPicture) {
  EXPECT_EQ(View->PassPointer->Native().Id, "PassPointer");
  EXPECT_EQ(View->PassPointer->Caption(), "");
  EXPECT_FALSE(View->PassPointer->Native().Announced) << "not said at every move";
  EXPECT_TRUE(View->PassPointHint->Native().Announced);
  TImage &Picture = *Form->Image1;
  const size_t Drawn = Picture.Native().Changed.size();
  struct Step {
    std::function<void()> Do;
    const char *Want;
  } Steps[] = {
      {[&] { HeadlessPointerMove(Picture, 12, 34); }, "12, 34"},
      {[&] { HeadlessPointerMove(Picture, 568, 400); }, "568, 400"},
      {[&] { HeadlessPointerMove(Picture, 569, 400); }, ""}, // held outside: a leave
      {[&] { HeadlessPointerMove(Picture, 0, 0); }, "0, 0"},
      {[&] { HeadlessPointerMove(Picture, 0, -1); }, ""},
      {[&] { HeadlessPointerMove(Picture, 300, 200, ssLeft); }, "300, 200"},
      {[&] { HeadlessPointerLeave(Picture); }, ""},
      {[&] { HeadlessPointerLeave(Picture); }, ""},
  };
  for (size_t I = 0; I < std::size(Steps); ++I) {
    Steps[I].Do();
    EXPECT_EQ(View->PassPointer->Caption(), Steps[I].Want) << "step " << I;
  }
  EXPECT_EQ(LastPoint, (TPoint{0, 0})) << "moves enter nothing";
  EXPECT_EQ(Picture.Native().Changed.size(), Drawn) << "moves draw nothing on the form";
}

// Typed points go to the form's handler as presses, so the picture and the view are exactly a
// press's; what a press on the picture could not give is refused, the text kept selected.
TEST_F(PassViewTest, TypedPointIsEnteredAsAPressOrRefused) {
  EXPECT_EQ(View->PassPoint->Native().Id, "PassPoint");
  const std::vector<TNativeControl *> &Order = View->Native().FocusOrder;
  const auto Field = std::find(Order.begin(), Order.end(), &View->PassPoint->Native());
  ASSERT_NE(Field, Order.end());
  ASSERT_NE(Field, Order.begin());
  EXPECT_EQ(*(Field - 1), &View->PassRegions->Native()) << "after the step's buttons";
  EXPECT_EQ(View->PassPointCaption->Caption(), "Point (X Y):");
  struct Case {
    const char *Typed;
    std::optional<TPoint> Entered; // nullopt: refused
    const char *Hint;
  } Cases[] = {
      {"300 200", TPoint{300, 200}, ""},
      {" 27 , 349 ", TPoint{27, 349}, ""},
      {"154,362", TPoint{154, 362}, ""},
      {"568 400", TPoint{568, 400}, ""},
      {"0 0", TPoint{0, 0}, ""},
      // Beyond the picture, as a press held outside it gives them.
      {"569 10", TPoint{569, 10}, ""},
      {"-2147483648 2147483647", TPoint{INT32_MIN, INT32_MAX}, ""},
      {"1e3 5", std::nullopt,
       "Two integers: X Y; \"1e3\" is not a whole number from -2147483648 to 2147483647"},
      {"5", std::nullopt, "Two integers: X Y; Y is missing"},
      {"5 6 7", std::nullopt, "Two integers: X Y; \"7\" is one too many"},
      {"5 123456789012345678901234567890", std::nullopt,
       "Two integers: X Y; \"123456789012345678901234…\" is not a whole number from "
       "-2147483648 to 2147483647"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Typed);
    const TPoint Before = LastPoint;
    const TBitmap &B = *Form->Image1->Picture();
    const std::vector<uint32_t> Pixels(B.Bits(), B.Bits() + B.Width() * B.Height());
    HeadlessType(*View->PassPoint, C.Typed, true);
    EXPECT_EQ(View->PassPointHint->Caption(), C.Hint);
    EXPECT_EQ(View->PassPoint->Native().AccessibleDescription, C.Hint);
    if (C.Entered) {
      EXPECT_EQ(LastPoint, *C.Entered);
      EXPECT_EQ(View->Steps().Source, (TSegment{Before, *C.Entered}));
      EXPECT_EQ(View->PassPoint->Text(), "");
    } else {
      EXPECT_EQ(LastPoint, Before);
      EXPECT_TRUE(std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height()) == Pixels);
      EXPECT_EQ(View->PassPoint->Text(), C.Typed);
      EXPECT_TRUE(View->PassPoint->Native().Selected);
    }
  }
}

TEST_F(PassViewTest, TypedPointsDrawWhatPressesDraw) {
  const std::vector<TPoint> Points{{27, 349}, {154, 362}, {300, 200}, {568, 0}, {50, 359}};
  auto Run = [&Points](bool Typed) {
    HeadlessReset();
    LastPoint = {0, 0};
    TForm1 F(nullptr);
    F.Create();
    TPassView V(nullptr);
    V.Create();
    V.Watch(F);
    for (const TPoint &P : Points) {
      if (Typed)
        HeadlessType(*V.PassPoint, std::to_string(P.X) + " " + std::to_string(P.Y), true);
      else
        F.Image1->OnMouseDown(F.Image1, mbLeft, 0, P.X, P.Y);
    }
    const TBitmap &B = *F.Image1->Picture();
    return std::make_tuple(std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height()),
                           F.Image1->Native().Changed, V.Steps().Source);
  };
  const auto Pressed = Run(false), Typed = Run(true);
  EXPECT_TRUE(std::get<0>(Pressed) == std::get<0>(Typed));
  EXPECT_EQ(std::get<1>(Pressed), std::get<1>(Typed));
  EXPECT_EQ(std::get<2>(Pressed), std::get<2>(Typed));
}

// The whole trace beside the step's lines: cliptrace's text, the step's lines marked in it,
// said once a step through PassText only.
TEST_F(PassViewTest, WholeTraceWithTheStepsLinesMarked) {
  EXPECT_TRUE(View->PassText->Native().Announced);
  EXPECT_FALSE(View->PassTrace->Native().Announced);
  for (const TSegment &S : Cases()) {
    SCOPED_TRACE(PointText(S.P1) + " -> " + PointText(S.P2));
    Enter(S.P1, S.P2);
    const TClipTrace Trace = TraceClipSegment(S, WindowVisibleArea);
    const std::string Whole = Lines(TraceText(Trace));
    ASSERT_EQ(View->PassTrace->Caption(), Whole);
    std::vector<std::string> WholeLines(1);
    for (char C : Whole) {
      if (C == '\n')
        WholeLines.emplace_back();
      else
        WholeLines.back().push_back(C);
    }
    // The longest trace fits the label's box: 13 pixels a line on the desktop.
    EXPECT_LE(static_cast<int>(WholeLines.size()) * 13, View->PassTrace->Height());
    for (size_t I = 0; I < View->StepCount(); ++I) {
      View->GoTo(I);
      const TNativeControl &Marks = View->PassTrace->Native();
      ASSERT_LE(Marks.MarkedFirst + Marks.MarkedCount, static_cast<int>(WholeLines.size()));
      std::string Marked;
      for (int L = Marks.MarkedFirst; L < Marks.MarkedFirst + Marks.MarkedCount; ++L)
        Marked += (L > Marks.MarkedFirst ? "\n" : "") + WholeLines[L];
      EXPECT_EQ(Marked, View->PassText->Caption()) << "step " << I;
    }
  }
}

// The view at the right of the form where the screen allows, else moved onto the screen,
// beside the form while there is room. The form's frame is (193, 114) to (869, 566) with the
// frame's allowance, the view's 784 x 1170; at scale 2 both are twice as large.
TEST_F(PassViewTest, PlacedOnTheFormsScreen) {
  const struct {
    TRect Area;
    double Scale;
    TPoint Want;
  } Screens[] = {
      {{0, 0, 3840, 2160}, 1, {869, 114}},     // room to spare: where the layout puts it
      {{0, 32, 1680, 1200}, 1, {869, 32}},     // too tall there: moved up, below a panel
      {{0, 0, 1920, 1000}, 1, {869, 0}},       // taller than the screen: its top on it
      {{-1000, 0, 1600, 1200}, 1, {-591, 30}}, // too wide to the right: left of the form, up
      {{0, 0, 1280, 2000}, 1, {496, 566}},     // no room at its sides: below it, at the right
      {{0, 0, 1280, 1500}, 1, {496, 114}},     // nor below: as far right as fits, over it
      {{0, 0, 1366, 768}, 1, {869, 0}},        // a small screen: narrowed, at the form's right
      {{0, 0, 3840, 2160}, 2, {1545, 0}},      // scaled: at the right of the larger form
  };
  for (const auto &S : Screens) {
    SCOPED_TRACE(::testing::Message() << S.Area.Right << " x " << S.Area.Bottom);
    Headless().Screen = {S.Area, S.Scale};
    View->SetPosition(869, 114); // the layout's
    View->PlaceBeside(*Form);
    EXPECT_EQ(View->Native().ScreenLeft, S.Want.X);
    EXPECT_EQ(View->Native().ScreenTop, S.Want.Y);
  }
}

} // namespace
