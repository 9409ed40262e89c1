// A layout fitted to a narrower client, and a window placed in the room beside another: the
// rules of layout_fit.h and screen_place.h on small layouts and screens where each shows.
#include "platform/layout_fit.h"
#include "platform/screen_place.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TRect Box(int Left, int Top, int Width, int Height) {
  return {Left, Top, Left + Width, Top + Height};
}

bool Overlap(const TRect &A, const TRect &B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// A picture with a column of buttons at its right, a lens under the picture with a label
// beside it, and a wide label under both, as a step view is laid out; margin 8, line 13.
enum { Picture, Button1, Button2, Lens, Beside, Wide };
std::vector<TFitControl> Layout() {
  return {{Box(8, 8, 400, 200), false, {}},    {Box(416, 8, 100, 25), false, {}},
          {Box(416, 41, 100, 200), false, {}}, {Box(8, 216, 100, 100), false, {}},
          {Box(116, 216, 400, 52), true, {}},  {Box(8, 324, 508, 39), true, {}}};
}
constexpr int Line = 13;

TEST(LayoutFit, TheLayoutWhereItFitsAndNoOverlapWhereverItIsFitted) {
  const std::vector<TFitControl> L = Layout();
  for (const int Width : {524, 600}) {
    const std::vector<TFitted> F = FitLayout(L, Picture, Width, Line);
    for (size_t I = 0; I < L.size(); ++I) {
      EXPECT_EQ(F[I].Bounds, L[I].Bounds) << Width << ", control " << I;
      EXPECT_FALSE(F[I].Wrapped);
    }
  }
  const int Narrowest = NarrowestFitWidth(L, Picture);
  EXPECT_EQ(Narrowest, 524 - 200); // the picture at half its width
  for (int Width = Narrowest; Width < 524; ++Width) {
    SCOPED_TRACE(Width);
    const std::vector<TFitted> F = FitLayout(L, Picture, Width, Line);
    for (size_t I = 0; I < F.size(); ++I) {
      EXPECT_LE(F[I].Bounds.Right, Width - 8) << "control " << I;
      EXPECT_GE(F[I].Bounds.Left, 8) << "control " << I;
      for (size_t J = 0; J < I; ++J)
        EXPECT_FALSE(Overlap(F[I].Bounds, F[J].Bounds)) << "controls " << J << " and " << I;
    }
    // The picture keeps its proportions, to the nearest pixel.
    const TRect &P = F[Picture].Bounds;
    EXPECT_NEAR((P.Bottom - P.Top) * 400.0 / (P.Right - P.Left), 200.0, 400.0 / (P.Right - P.Left));
  }
}

// 100 pixels narrower: the picture gives them up, the column follows, the lens rises under
// the smaller picture, the label beside it goes under it, the wide one under that.
TEST(LayoutFit, PictureShrinksColumnFollowsAndTheRestStacksBelow) {
  const std::vector<TFitted> F = FitLayout(Layout(), Picture, 424, Line);
  EXPECT_EQ(F[Picture].Bounds, Box(8, 8, 300, 150));
  EXPECT_EQ(F[Button1].Bounds, Box(316, 8, 100, 25));
  EXPECT_EQ(F[Button2].Bounds, Box(316, 41, 100, 200));
  EXPECT_EQ(F[Lens].Bounds, Box(8, 166, 100, 100)) << "8 below the picture, as in the layout";
  // To the margin, as wide as it was (it fits), a margin under the lens it stood beside.
  EXPECT_EQ(F[Beside].Bounds, Box(8, 274, 400, 52));
  EXPECT_FALSE(F[Beside].Wrapped);
  // 508 to 408 wide: 39 * 100 / 408 = 9.6 pixels more, one line; a margin under the label
  // above it, though the layout left 56.
  EXPECT_TRUE(F[Wide].Wrapped);
  EXPECT_EQ(F[Wide].Bounds, Box(8, 274 + 52 + 8, 408, 39 + Line));
}

// Past half the picture's width it shrinks no more; the text measured is what it wraps to.
TEST(LayoutFit, HalfThePictureAtMostAndTextGrowsToItsOwnLines) {
  std::vector<TFitControl> L = Layout();
  const std::vector<TFitted> Tight = FitLayout(L, Picture, 200, Line);
  EXPECT_EQ(Tight[Picture].Bounds, Box(8, 8, 200, 100));
  EXPECT_EQ(Tight[Button1].Bounds.Left, 216);
  // Three lines at the layout's width, of 500, 100 and 1000 pixels: at 408 wide, with a tenth
  // allowed for breaking at spaces, 2 + 1 + 3 lines, more than the width's proportion gives.
  L[Wide].LineWidths = {500, 100, 1000};
  const std::vector<TFitted> F = FitLayout(L, Picture, 424, Line);
  EXPECT_EQ(F[Wide].Bounds.Bottom - F[Wide].Bounds.Top, 6 * Line);
}

// Screens for a window of 300 x 200 at most, 150 wide at least, wanted right of a main window
// at (100, 100) to (400, 300) with a gap of 10.
TEST(PlaceBeside, FullWhereItFitsElseNarrowedBesideElseOverTheMainWindow) {
  const TRect Main{100, 100, 400, 300};
  const TPoint Wanted{410, 100};
  const struct {
    TRect Screen;
    TWindowPlace Want;
    const char *Why;
  } Cases[] = {
      {{0, 0, 1000, 800}, {{410, 100}, 300, 200}, "room: where it is wanted"},
      {{0, 0, 1000, 250}, {{410, 50}, 300, 200}, "moved up to fit"},
      {{0, 0, 1000, 150}, {{410, 0}, 300, 150}, "lower than the screen: as tall as it"},
      {{0, 0, 600, 250}, {{410, 50}, 190, 200}, "narrowed at the right"},
      {{-100, 0, 540, 250}, {{-100, 50}, 190, 200}, "too narrow at the right: at the left"},
      {{0, 0, 600, 600}, {{300, 310}, 300, 200}, "below the main window, full"},
      {{0, 0, 540, 250}, {{240, 50}, 300, 200}, "no room beside: full, over it"},
      {{0, 0, 250, 250}, {{0, 50}, 250, 200}, "narrower than the window: as wide as the screen"},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(PlaceBeside(Main, 300, 200, 150, Wanted, C.Screen), C.Want) << C.Why;
}

} // namespace
