// The pass view on screens too small for its layout, on the headless backend: on a laptop's
// screen it narrows into the room at the form's right, nothing in it overlapping or sticking
// out, the magnifier and the step's lines within the client at the top, the step picture
// still drawn at its full size; on a larger screen again the layout comes back as it was.
#include "platform/headless/headless.h"
#include "tests/unit/headless_fixture.h"
#include "window/pass_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TRect BoundsOf(const TControl &C) {
  return {C.Left(), C.Top(), C.Left() + C.Width(), C.Top() + C.Height()};
}

bool Overlap(const TRect &A, const TRect &B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

class PassViewFitTest : public THeadlessFormTest {
protected:
  void SetUp() override {
    THeadlessFormTest::SetUp();
    View = std::make_unique<TPassView>(nullptr);
    View->Create();
    View->Watch(*Form);
    for (const TControl *C : View->Controls()) Layout.push_back(BoundsOf(*C));
  }
  void PlaceOn(TRect Area, double Scale) {
    Headless().Screen = {Area, Scale};
    View->PlaceBeside(*Form);
  }

  std::unique_ptr<TPassView> View;
  std::vector<TRect> Layout;
};

TEST_F(PassViewFitTest, OnALaptopNarrowedBesideTheFormWithTheLensAndTheStepInView) {
  PlaceOn({0, 0, 1366, 768}, 1);
  EXPECT_TRUE(View->AutoScroll());
  // The frame from the form's right edge (869) to the screen's; a scroll bar's width kept.
  EXPECT_EQ(View->Native().ScreenLeft, 869);
  EXPECT_EQ(View->ClientWidth(), 1366 - 869 - 2 * FrameSide);
  EXPECT_EQ(View->ClientHeight(), 768 - FrameTitle - FrameSide);
  const int Visible = View->ClientWidth() - HeadlessScrollBarWidth;
  const std::vector<TControl *> &Controls = View->Controls();
  for (size_t I = 0; I < Controls.size(); ++I) {
    const TRect B = BoundsOf(*Controls[I]);
    EXPECT_LE(B.Right, Visible) << Controls[I]->Name;
    for (size_t J = 0; J < I; ++J)
      EXPECT_FALSE(Overlap(B, BoundsOf(*Controls[J])))
          << Controls[J]->Name << " and " << Controls[I]->Name;
  }
  for (const TControl *Shown :
       std::vector<const TControl *>{View->PassMagnifier, View->PassText, View->PassNext})
    EXPECT_LE(BoundsOf(*Shown).Bottom, View->ClientHeight()) << Shown->Name;
  EXPECT_TRUE(View->PassText->WordWrap());
  // Smaller on the screen, the same picture: drawn in the form's pixels.
  EXPECT_LT(View->PassesPicture->Width(), 569);
  EXPECT_EQ(View->PassesPicture->PictureWidth(), 569);
  EXPECT_EQ(View->PassesPicture->PictureHeight(), 401);
  Form->Image1->OnMouseDown(Form->Image1, mbLeft, 0, 560, 395);
  ASSERT_NE(View->PassesPicture->Picture(), nullptr);
  EXPECT_EQ(View->PassesPicture->Picture()->Width(), 569);
  EXPECT_EQ(View->PassesPicture->Picture()->Height(), 401);

  // Room again: everything back where the layout has it.
  PlaceOn({0, 0, 1920, 1200}, 1);
  EXPECT_EQ(View->ClientWidth(), View->LayoutWidth());
  EXPECT_EQ(View->ClientHeight(), View->LayoutHeight());
  for (size_t I = 0; I < Controls.size(); ++I)
    EXPECT_EQ(BoundsOf(*Controls[I]), Layout[I]) << Controls[I]->Name;
  EXPECT_FALSE(View->PassText->WordWrap());
  EXPECT_EQ(View->PassesPicture->PictureWidth(), View->PassesPicture->Width());
}

// A projector's screen at twice the scale: wider than the form leaves room for, so over it,
// at full width with room for the scroll bar, as tall as the screen.
TEST_F(PassViewFitTest, AtTwiceTheScaleOnTheScreenAndScrolling) {
  PlaceOn({0, 0, 1920, 1080}, 2);
  const int Left = View->Native().ScreenLeft, Top = View->Native().ScreenTop;
  EXPECT_GE(Left, 0);
  EXPECT_GE(Top, 0);
  EXPECT_LE(Left + 2 * (View->ClientWidth() + 2 * FrameSide), 1920);
  EXPECT_EQ(Top + 2 * (View->ClientHeight() + FrameTitle + FrameSide), 1080);
  EXPECT_EQ(View->ClientWidth(), View->LayoutWidth() + HeadlessScrollBarWidth);
  EXPECT_LT(View->ClientHeight(), View->ContentHeight());
  for (size_t I = 0; I < View->Controls().size(); ++I)
    EXPECT_EQ(BoundsOf(*View->Controls()[I]), Layout[I]) << View->Controls()[I]->Name;
}

} // namespace
