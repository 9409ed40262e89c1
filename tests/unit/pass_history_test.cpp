// The pass view's history of segments and its "Copy points", on the headless backend: one item
// per segment entered since start, in order however the presses were batched before the view
// caught up; picking one steps through it; the points on the clipboard are what cliptrace
// --points reads back to the same segments.
#include "platform/headless/headless.h"
#include "tests/unit/pass_view_fixture.h"
#include "tests/unit/run_cli.h"
#include "window/main_form.h"
#include "window/pass_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

class PassHistoryTest : public THeadlessPassViewTest {
protected:
  void SetUp() override {
    THeadlessPassViewTest::SetUp();
    // As on the page: the view catches up when the test says the frame has come.
    View->OnPending = [] {};
  }

  void Press(TPoint P) { Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, P.X, P.Y); }
};

TEST_F(PassHistoryTest, LayoutAndFocusOrder) {
  EXPECT_EQ(View->PassHistory->Native().Id, "PassHistory");
  EXPECT_EQ(View->PassCopyPoints->Native().Id, "PassCopyPoints");
  EXPECT_EQ(View->PassCopyPoints->Caption(), "Copy points");
  EXPECT_EQ(NativeBounds(View->PassHistory->Native()), (TRect{585, 291, 712, 376}));
  EXPECT_EQ(NativeBounds(View->PassCopyPoints->Native()), (TRect{585, 384, 712, 409}));
  const auto &Order = View->Native().FocusOrder;
  // The right column's top to bottom, then the case's buttons under the picture.
  ASSERT_GE(Order.size(), 4u);
  EXPECT_EQ(Order[Order.size() - 4], &View->PassHistory->Native());
  EXPECT_EQ(Order[Order.size() - 3], &View->PassCopyPoints->Native());
  EXPECT_EQ(Order[Order.size() - 2], &View->PassReset->Native());
  EXPECT_EQ(Order.back(), &View->PassCopyCommand->Native());
  EXPECT_TRUE(View->PassHistory->Items().empty());
  EXPECT_EQ(View->PassHistory->ItemIndex(), -1);
}

// Batches of presses, each caught up with at once (one frame): every segment gets its item,
// the newest is selected and shown; "Clear" keeps the chain of points.
TEST_F(PassHistoryTest, OneItemPerSegmentInOrder) {
  struct TBatch {
    std::vector<TPoint> Presses;
    bool ClearFirst;
    std::vector<std::string> NewItems;
  } Batches[] = {
      {{{100, 100}}, false, {"1. (0, 0) → (100, 100)"}},
      {{{27, 349}, {154, 362}, {600, 10}},
       false,
       {"2. (100, 100) → (27, 349)", "3. (27, 349) → (154, 362)", "4. (154, 362) → (600, 10)"}},
      {{{-5, 1000000}}, true, {"5. (600, 10) → (-5, 1000000)"}},
      {{{-5, 1000000}}, false, {"6. (-5, 1000000) → (-5, 1000000)"}},
  };
  std::vector<std::string> Want;
  for (const TBatch &B : Batches) {
    if (B.ClearFirst) Form->Button2->Click();
    for (const TPoint &P : B.Presses) Press(P);
    View->ShowPending();
    Want.insert(Want.end(), B.NewItems.begin(), B.NewItems.end());
    EXPECT_EQ(View->PassHistory->Items(), Want);
    EXPECT_EQ(View->PassHistory->Native().Items, Want);
    EXPECT_EQ(View->PassHistory->ItemIndex(), static_cast<int>(Want.size()) - 1);
    EXPECT_EQ(View->PassHistory->Native().ItemIndex, static_cast<int>(Want.size()) - 1);
    EXPECT_EQ(View->Steps().Source, View->History().back().Segment);
  }
}

// Picking item k shows segment k from its first step, and stops playing; picking the shown one
// again starts it over. The view's later catching up selects the newest again.
TEST_F(PassHistoryTest, PickingAnItemShowsItsSegment) {
  const std::vector<TPoint> Points{{300, 200}, {27, 349}, {154, 362}, {-100, 500}, {700, -80}};
  for (const TPoint &P : Points) Press(P);
  View->ShowPending();
  ASSERT_EQ(View->History().size(), Points.size());
  TPoint From{0, 0};
  for (size_t K : {3u, 0u, 2u, 4u, 1u}) {
    View->PassLast->Click();
    View->PassPlay->Click(); // from the last step: plays from the first
    ASSERT_TRUE(View->Playing());
    View->PassHistory->Pick(static_cast<int>(K));
    From = K ? Points[K - 1] : TPoint{0, 0};
    EXPECT_EQ(View->Steps().Source, (TSegment{From, Points[K]})) << "item " << K;
    EXPECT_EQ(View->Step(), 0u);
    EXPECT_FALSE(View->Playing());
    EXPECT_EQ(View->PassHistory->ItemIndex(), static_cast<int>(K));
  }
  Press({10, 10});
  View->ShowPending();
  EXPECT_EQ(View->PassHistory->ItemIndex(), static_cast<int>(Points.size()));
  EXPECT_EQ(View->Steps().Source, (TSegment{Points.back(), {10, 10}}));
}

// A long session: the list keeps the latest segments only, between ShownHistory and twice as
// many, numbered as entered, and an item still picks its own segment; every point is kept.
TEST_F(PassHistoryTest, ALongSessionListsTheLatestSegments) {
  constexpr size_t Shown = TPassView::ShownHistory;
  const auto PointOf = [](size_t I) {
    return TPoint{static_cast<int>(I * 37 % 569), static_cast<int>(I * 53 % 401)};
  };
  size_t Entered = 0;
  for (const size_t Batch : {Shown, Shown, size_t{1}, size_t{7}, 3 * Shown}) {
    for (size_t I = 0; I < Batch; ++I) Press(PointOf(Entered++));
    View->ShowPending();
    const std::vector<std::string> &Items = View->PassHistory->Items();
    ASSERT_GE(Items.size(), std::min(Entered, Shown));
    ASSERT_LE(Items.size(), 2 * Shown);
    const size_t First = Entered - Items.size(); // the segment of the first item, from 0
    EXPECT_EQ(Items.back(), TPassView::HistoryText(Entered, View->History().back().Segment));
    EXPECT_EQ(Items.front(), TPassView::HistoryText(First + 1, View->History()[First].Segment));
    EXPECT_EQ(View->PassHistory->ItemIndex(), static_cast<int>(Items.size()) - 1);
    View->PassHistory->Pick(0);
    EXPECT_EQ(View->Steps().Source, View->History()[First].Segment) << Entered;
  }
  EXPECT_EQ(View->History().size(), Entered);
  EXPECT_EQ(View->EnteredPoints().size(), Entered);
}

// The segments that cliptrace --json --points makes of the text, in order.
std::vector<TSegment> SegmentsOf(const std::string &Json) {
  std::vector<TSegment> Out;
  const std::regex Segment(R"re("segment":\[\[(-?\d+),(-?\d+)\],\[(-?\d+),(-?\d+)\]\])re");
  for (std::sregex_iterator It(Json.begin(), Json.end(), Segment), End; It != End; ++It) {
    const auto N = [&](int I) { return std::stoi((*It)[I].str()); };
    Out.push_back({{N(1), N(2)}, {N(3), N(4)}});
  }
  return Out;
}

// "Copy points" puts every point since start on the clipboard, those the view has not caught
// up with yet included, and after "Clear"; cliptrace reads the text back to the same segments.
TEST_F(PassHistoryTest, CopiedPointsReadBackToTheSameSegments) {
  View->PassCopyPoints->Click();
  ASSERT_EQ(Headless().Clipboard.size(), 1u);
  EXPECT_EQ(Headless().Clipboard.back(), "");

  const std::vector<TPoint> Points{{27, 349},  {154, 362}, {-1000000, 5}, {1000000, -300},
                                   {518, 350}, {518, 350}, {0, 0}};
  for (size_t I = 0; I < Points.size(); ++I) {
    if (I == 3) Form->Button2->Click();
    if (I == 2 || I == 5) View->ShowPending();
    Press(Points[I]);
  }
  View->PassCopyPoints->Click();
  const std::string Text = Headless().Clipboard.back();
  EXPECT_EQ(Text, "27 349\n154 362\n-1000000 5\n1000000 -300\n518 350\n518 350\n0 0\n");
  const TRun Run = RunCli({"--json", "--points", "-"}, Text);
  ASSERT_EQ(Run.Status, 0) << Run.Err;
  std::vector<TSegment> Want;
  Want.reserve(Points.size());
  TPoint From{0, 0};
  for (const TPoint &P : Points) Want.push_back({std::exchange(From, P), P});
  EXPECT_EQ(SegmentsOf(Run.Out), Want);
  View->ShowPending();
  std::vector<TSegment> Listed;
  for (const TPassView::THistoryEntry &E : View->History()) Listed.push_back(E.Segment);
  EXPECT_EQ(Listed, Want);
}

} // namespace
