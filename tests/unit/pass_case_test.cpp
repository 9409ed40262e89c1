// The pass view's own case: what a press on its picture takes hold of and how a drag or the keys
// move it, against figures worked by hand; the view's steps against the trace of the case it
// shows; the form left exactly as it was; the way back; and the command that prints the case.
#include "platform/headless/headless.h"
#include "tests/unit/pass_view_fixture.h"
#include "tests/unit/run_cli.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"
#include "window/main_form.h"
#include "window/pass_drag.h"
#include "window/pass_picture.h"
#include "window/pass_view.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const TPassCase Start{{{100, 100}, {300, 200}}, {50, 50, 519, 351}};

// Where a press takes hold: ends before edges, the nearer end, corners before edges, an edge
// only along its length, the inside last.
TEST(PassDrag, GripAtTakesWhatIsUnderThePress) {
  const TPassCase Near{{{100, 100}, {104, 100}}, {50, 50, 519, 351}};
  const TPassCase Narrow{{{0, 0}, {0, 0}}, {200, 200, 202, 300}};
  const struct {
    TPassCase Case;
    TPoint At;
    TGrip Want;
  } Cases[] = {
      {Start, {100, 100}, TGrip::P1},
      {Start, {304, 196}, TGrip::P2},   // four pixels off along each axis
      {Start, {305, 200}, TGrip::Area}, // five: out of the end's reach, inside the area
      {Near, {101, 100}, TGrip::P1},    // both in reach: the nearer
      {Near, {102, 100}, TGrip::P2},    // a tie: P2, drawn over P1
      {Start, {50, 200}, TGrip::Left},
      {Start, {47, 200}, TGrip::Left},
      {Start, {46, 200}, TGrip::None},
      {Start, {522, 351}, TGrip::RightBottom},
      {Start, {53, 53}, TGrip::LeftTop},
      {Start, {519, 48}, TGrip::RightTop},
      {Start, {200, 351}, TGrip::Bottom},
      {Start, {200, 47}, TGrip::Top},
      {Start, {50, 360}, TGrip::None}, // below the left edge's end, beyond a corner's reach
      {Start, {600, 200}, TGrip::None},
      {Narrow, {200, 250}, TGrip::Left},
      {Narrow, {201, 250}, TGrip::Right},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(std::to_string(C.At.X) + ", " + std::to_string(C.At.Y));
    EXPECT_EQ(GripAt(C.Case, C.At), C.Want);
  }
}

// Each grip moved, and the rectangle kept a rectangle: an edge stops on the one opposite, the
// whole area keeps its size, figures stop at the ends of int32.
TEST(PassDrag, MovedByKeepsTheAreaARectangle) {
  const TSegment S = Start.Segment;
  const TPassCase Far{{{INT32_MAX - 1, 0}, {0, 0}}, {INT32_MAX - 10, 0, INT32_MAX - 5, 5}};
  const struct {
    TPassCase From;
    TGrip Grip;
    int DX, DY;
    TPassCase Want;
  } Cases[] = {
      {Start, TGrip::P1, -150, 7, {{{-50, 107}, S.P2}, Start.Area}},
      {Start, TGrip::P2, 300, 230, {{S.P1, {600, 430}}, Start.Area}},
      {Start, TGrip::Left, 30, 99, {S, {80, 50, 519, 351}}},
      {Start, TGrip::Right, -1000, 0, {S, {50, 50, 50, 351}}}, // one pixel wide
      {Start, TGrip::Top, 0, 400, {S, {50, 351, 519, 351}}},   // one pixel high
      {Start, TGrip::Bottom, 5, -10, {S, {50, 50, 519, 341}}},
      {Start, TGrip::LeftTop, 600, 600, {S, {519, 351, 519, 351}}},
      {Start, TGrip::RightBottom, 10, 20, {S, {50, 50, 529, 371}}},
      {Start, TGrip::Area, -60, 10, {S, {-10, 60, 459, 361}}},
      {Start, TGrip::None, 9, 9, Start},
      {Far, TGrip::P1, 10, 0, {{{INT32_MAX, 0}, {0, 0}}, Far.Area}},
      {Far, TGrip::Area, 100, 0, {Far.Segment, {INT32_MAX - 5, 0, INT32_MAX, 5}}},
      {Far, TGrip::Right, 100, 0, {Far.Segment, {INT32_MAX - 10, 0, INT32_MAX, 5}}},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(static_cast<int>(C.Grip));
    const TPassCase Got = MovedBy(C.From, C.Grip, C.DX, C.DY);
    EXPECT_EQ(Got.Segment, C.Want.Segment);
    EXPECT_EQ(Got.Area, C.Want.Area);
  }
}

class PassCaseTest : public THeadlessPassViewTest {
protected:
  void SetUp() override {
    THeadlessPassViewTest::SetUp();
    LastPoint = Start.Segment.P1;
    Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, Start.Segment.P2.X, Start.Segment.P2.Y);
    ASSERT_EQ(View->Shown(), Start);
    const TBitmap &B = *Form->Image1->Picture();
    FormPixels.assign(B.Bits(), B.Bits() + B.Width() * B.Height());
  }
  // The view shows Case at step Step, as cliptrace traces it, and the form is untouched.
  void ExpectShows(const TPassCase &Case, size_t Step) {
    EXPECT_EQ(View->Shown(), Case);
    const std::vector<std::string> Texts =
        TraceStepTexts(TraceClipSegment(Case.Segment, Case.Area));
    ASSERT_EQ(View->StepCount(), Texts.size());
    EXPECT_EQ(View->Step(), Step);
    std::string Want = Texts.at(Step);
    if (!Want.empty() && Want.back() == '\n') Want.pop_back();
    EXPECT_EQ(View->PassText->Caption(), Want);
    const TBitmap &B = *Form->Image1->Picture();
    EXPECT_TRUE(std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height()) == FormPixels);
    EXPECT_EQ(LastPoint, Start.Segment.P2);
    EXPECT_EQ(Form->VisibleArea, Start.Area);
  }
  std::string Case() { return View->Native().Data["case"]; }
  unsigned short Key(unsigned short K, TShiftState Shift = 0) {
    View->KeyDown(K, Shift);
    return K;
  }

  std::vector<uint32_t> FormPixels;
};

// A drag of P2 follows at every move, beyond the picture too while held, keeps the student's
// step, and ends at the release; a press beside everything takes nothing.
TEST_F(PassCaseTest, DraggingAnEndFollowsEveryMoveAndLeavesTheFormAlone) {
  EXPECT_EQ(Case(), "form");
  View->GoTo(2);
  TImage &Picture = *View->PassesPicture;
  HeadlessPress(Picture, 301, 201);
  for (const TPoint To : {TPoint{350, 250}, TPoint{700, 460}, TPoint{-40, 300}}) {
    HeadlessPointerMove(Picture, To.X, To.Y, ssLeft);
    SCOPED_TRACE(std::to_string(To.X) + ", " + std::to_string(To.Y));
    const TPassCase Want{{Start.Segment.P1, {To.X - 1, To.Y - 1}}, Start.Area};
    ExpectShows(Want, std::min<size_t>(2, View->StepCount() - 1));
    EXPECT_EQ(Case(), "explored");
    EXPECT_NE(View->PassStep->Caption().find("Your own case"), std::string::npos);
  }
  HeadlessRelease(Picture, -40, 300);
  const TPassCase Dropped = View->Shown();
  HeadlessPointerMove(Picture, 200, 200, ssLeft); // no press: no drag
  HeadlessPress(Picture, 10, 390, mbLeft);        // beside the area: nothing taken
  HeadlessPointerMove(Picture, 100, 100, ssLeft);
  HeadlessRelease(Picture, 100, 100);
  HeadlessPress(Picture, 100, 100, mbRight); // P1, but by the right button
  HeadlessPointerMove(Picture, 150, 150, ssRight);
  EXPECT_EQ(View->Shown(), Dropped);
}

// An end beyond the picture is taken at its mark, 6 pixels in from the border, and follows the
// pointer in from there.
TEST_F(PassCaseTest, AnEndBeyondThePictureIsTakenAtItsMark) {
  Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, -1000000, 5);
  HeadlessPress(*View->PassesPicture, 6, 6);
  HeadlessPointerMove(*View->PassesPicture, 30, 40, ssLeft);
  EXPECT_EQ(View->Shown().Segment, (TSegment{{300, 200}, {30, 40}}));
}

// The step the student chose comes back when a drag passes through a shorter trace.
TEST_F(PassCaseTest, ADragKeepsTheChosenStepThroughAShorterTrace) {
  TImage &Picture = *View->PassesPicture;
  HeadlessPress(Picture, 300, 200);
  HeadlessPointerMove(Picture, 700, 460, ssLeft);
  HeadlessRelease(Picture, 700, 460);
  const size_t Long = View->StepCount();
  ASSERT_GT(Long, 4u);
  View->GoTo(Long - 1);
  HeadlessPress(Picture, 562, 394); // P2's mark, 6 pixels in from the corner
  HeadlessPointerMove(Picture, 300, 200, ssLeft);
  EXPECT_EQ(View->Step(), View->StepCount() - 1) << "the verdict of the short trace";
  EXPECT_LT(View->StepCount(), Long);
  HeadlessPointerMove(Picture, 700, 460, ssLeft);
  ExpectShows({{Start.Segment.P1, {700, 460}}, Start.Area}, Long - 1);
}

// The right edge dragged, then back to the form; a new press on the form ends a case too.
TEST_F(PassCaseTest, AnEdgeDraggedAndBackToTheForm) {
  TImage &Picture = *View->PassesPicture;
  HeadlessPress(Picture, 520, 120);
  HeadlessPointerMove(Picture, 250, 130, ssLeft);
  HeadlessRelease(Picture, 250, 130);
  ExpectShows({Start.Segment, {50, 50, 249, 351}}, 0);
  View->PassReset->Click();
  ExpectShows(Start, 0);
  EXPECT_EQ(Case(), "form");
  HeadlessPress(Picture, 60, 60); // the area's inside, moved whole
  HeadlessPointerMove(Picture, 70, 40, ssLeft);
  ExpectShows({Start.Segment, {60, 30, 529, 331}}, 0);
  Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, 400, 300);
  EXPECT_EQ(Case(), "form");
  EXPECT_EQ(View->Shown(), (TPassCase{{Start.Segment.P2, {400, 300}}, Start.Area}));
}

// 1 to 7 choose what the arrows move, a pixel or ten with Shift; Escape lets go, and the arrows
// step again.
TEST_F(PassCaseTest, KeysChooseAndMove) {
  EXPECT_EQ(Key(vkRight), 0);
  EXPECT_EQ(View->Step(), 1u);
  EXPECT_EQ(Key(vk1 + 1), 0);
  EXPECT_NE(View->PassStep->Caption().find("The arrows move P2"), std::string::npos);
  EXPECT_EQ(Key(vkRight, ssShift), 0);
  EXPECT_EQ(Key(vkUp), 0);
  ExpectShows({{Start.Segment.P1, {310, 199}}, Start.Area}, 1);
  const auto Picture = [this] {
    const TBitmap &B = *View->PassesPicture->Picture();
    return std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height());
  };
  const auto Plain = [this] {
    TBitmap B(569, 401);
    TCanvas C(B);
    DrawPassStep(C, View->Steps(), View->Step());
    return std::vector<uint32_t>(B.Bits(), B.Bits() + B.Width() * B.Height());
  };
  EXPECT_FALSE(Picture() == Plain()) << "what the arrows move is framed";
  EXPECT_EQ(Key(vk1 + 4), 0); // the right edge
  EXPECT_EQ(Key(vkLeft, ssShift), 0);
  EXPECT_EQ(Key(vkDown), 0); // along no axis of its own: nothing moves
  ExpectShows({{Start.Segment.P1, {310, 199}}, {50, 50, 509, 351}}, 1);
  EXPECT_EQ(Key(vkEscape), 0);
  EXPECT_TRUE(Picture() == Plain()) << "let go: the frame is gone";
  EXPECT_EQ(Key(vkEscape), vkEscape); // nothing held: not the view's key
  EXPECT_EQ(Key(vkDown), vkDown);
  EXPECT_EQ(Key(vkRight), 0);
  EXPECT_EQ(View->Step(), 2u);
  EXPECT_EQ(View->Shown().Area, (TRect{50, 50, 509, 351}));
}

// "Copy command" gives the command line whose output is the trace the view shows.
TEST_F(PassCaseTest, CopyCommandPrintsTheSameTrace) {
  HeadlessPress(*View->PassesPicture, 50, 200);
  HeadlessPointerMove(*View->PassesPicture, 150, 200, ssLeft);
  View->PassCopyCommand->Click();
  ASSERT_FALSE(Headless().Clipboard.empty());
  const std::string Command = Headless().Clipboard.back();
  EXPECT_EQ(Command, "cliptrace --rect 150 50 519 351 100 100 300 200");
  std::istringstream Words(Command);
  std::vector<std::string> Args;
  for (std::string W; Words >> W;) Args.push_back(W);
  Args.erase(Args.begin());
  const TRun Run = RunCli(Args);
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  std::string Out = Run.Out;
  if (!Out.empty() && Out.back() == '\n') Out.pop_back();
  EXPECT_EQ(Out, View->PassTrace->Caption());
}

} // namespace
