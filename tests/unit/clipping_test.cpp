// Clipping: the rule's own figures, then properties against independent references.
#include "geometry/clipping.h"
#include "tests/unit/clip_properties.h"
#include "tests/unit/clip_sets.h"
#include "tests/unit/exact_oracle.h"
#include "tests/unit/geometry_printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <random>

namespace {

constexpr TRect Area{50, 50, 519, 351}; // the window's visible area

TEST(OutCode, BitsFollowTheSidesAndTheBorderCountsAsInside) {
  struct Case {
    TPoint P;
    TRegionCode Code;
    const char *Why;
  } Cases[] = {
      {{100, 100}, 0, "well inside"},
      {{50, 50}, 0, "top-left corner pixel is inside: comparisons are strict"},
      {{519, 351}, 0, "right and bottom edges are inside too"},
      {{49, 100}, 1, "one column left of Left"},
      {{100, 49}, 2, "one row above Top"},
      {{520, 100}, 4, "one column right of Right"},
      {{100, 352}, 8, "one row below Bottom"},
      {{0, 0}, 3, "left and above"},
      {{600, 400}, 12, "right and below"},
      {{INT32_MIN, INT32_MAX}, 9, "int32 extremes"},
  };
  for (const Case &C : Cases) {
    EXPECT_EQ(OutCode(C.P, Area), C.Code) << C.Why;
    EXPECT_EQ(Inside(C.P, Area), C.Code == 0) << C.Why; // ClipSegment's first check
  }
}

TEST(SwapHelpers, ExchangeInPlace) {
  TPoint A{1, 2}, B{3, 4};
  SwapPoints(A, B);
  EXPECT_EQ(A, (TPoint{3, 4}));
  EXPECT_EQ(B, (TPoint{1, 2}));
  TRegionCode X = 3, Y = 8;
  SwapCodes(X, Y);
  EXPECT_EQ(X, 8);
  EXPECT_EQ(Y, 3);
}

// The worked cases of the rule, with the figures it requires (not the exact geometry).
TEST(ClipSegment, RuleCases) {
  struct Case {
    TSegment Source;
    bool Visible;
    TSegment Clipped;
    const char *Why;
  } Cases[] = {
      {{{100, 100}, {200, 300}},
       true,
       {{100, 100}, {200, 300}},
       "both ends inside: Clipped equals Source, no exchange"},
      {{{519, 351}, {300, 200}},
       true,
       {{519, 351}, {300, 200}},
       "an end on the right-bottom corner counts as inside"},
      {{{0, 0}, {100, 100}},
       true,
       {{50, 50}, {100, 100}},
       "left bit first: Y = 0 + 100 * 50 / 100 = 50, landing on the corner"},
      {{{100, 100}, {0, 0}},
       true,
       {{50, 50}, {100, 100}},
       "inside first end: the ends are exchanged and stay exchanged"},
      {{{10, 200}, {10, 300}}, false, {}, "both left of the area: rejected at once"},
      {{{10, 10}, {600, 20}}, false, {}, "both above: rejected at once"},
      {{{0, 90}, {90, 0}}, false, {}, "moved to (50, 40), still above with P2: rejected"},
      {{{0, 100}, {100, 0}},
       true,
       {{50, 50}, {50, 50}},
       "touches the corner: both ends land on (50, 50)"},
      {{{0, 200}, {568, 210}},
       true,
       {{519, 210}, {50, 200}},
       "left to right: 500/568 and 490/-518 both truncate to 0; second pass exchanged"},
      {{{518, 8}, {524, 261}},
       true,
       {{519, 86}, {518, 50}},
       "near the top-right corner: rounded ends drift far from the exact sliver"},
      {{{27, 349}, {154, 362}},
       true,
       {{50, 351}, {50, 351}},
       "misses the bottom-left corner by under a pixel, yet true with one point"},
      {{{300, 300}, {300, 300}}, true, {{300, 300}, {300, 300}}, "zero length, inside"},
      {{{10, 300}, {10, 300}}, false, {}, "zero length, outside"},
      {{{519, 0}, {519, 400}},
       true,
       {{519, 351}, {519, 50}},
       "along the closed right edge; the bottom end moved in the second pass, exchanged"},
      {{{520, 0}, {520, 400}}, false, {}, "one column beyond the right edge"},
      {{{40, 60}, {60, 51}},
       true,
       {{50, 56}, {60, 51}},
       "-9 * 10 / 20 = -4.5 truncates toward zero to -4, not down to -5"},
  };
  for (const Case &C : Cases) {
    TSegment Clipped{{-1, -1}, {-1, -1}};
    const bool Visible = ClipSegment(C.Source, Clipped, Area);
    EXPECT_EQ(Visible, C.Visible) << C.Why;
    if (Visible && C.Visible) {
      EXPECT_EQ(Clipped, C.Clipped) << C.Why;
    }
  }
}

// Zero-width and zero-height rectangles, and inverted ones where nothing can be inside.
TEST(ClipSegment, DegenerateRectangles) {
  TSegment Out;
  // A one-column rectangle: a crossing segment clips to a point on that column.
  ASSERT_TRUE(ClipSegment({{0, 10}, {20, 10}}, Out, TRect{5, 0, 5, 20}));
  EXPECT_EQ(Out, (TSegment{{5, 10}, {5, 10}}));
  // A single-pixel rectangle hit exactly by a diagonal.
  ASSERT_TRUE(ClipSegment({{0, 0}, {10, 10}}, Out, TRect{5, 5, 5, 5}));
  EXPECT_EQ(Out, (TSegment{{5, 5}, {5, 5}}));
  // Left > Right: every point lies beyond one side, so nothing is ever visible.
  EXPECT_FALSE(ClipSegment({{0, 0}, {10, 10}}, Out, TRect{8, 0, 2, 10}));
  EXPECT_FALSE(ClipSegment({{5, 5}, {5, 5}}, Out, TRect{6, 6, 4, 4}));
}

// Far-out ends, as the window hands over while the mouse is captured: no overflow, and the
// rounded move still lands where an exact product puts it.
TEST(ClipSegment, FarOutEndsUseAnExactProduct) {
  TSegment Out;
  // Pass 1: Y = 100 + 100 * (1e9 + 50) / 2e9 = 150 on the left edge, a product past 32 bits.
  // Pass 2 (exchanged): Y = 200 + (-50) * (519 - 1e9) / (50 - 1e9) = 200 - 49.99... = 151.
  ASSERT_TRUE(ClipSegment({{-1000000000, 100}, {1000000000, 200}}, Out, Area));
  EXPECT_EQ(Out, (TSegment{{519, 151}, {50, 150}}));
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  ASSERT_TRUE(ClipSegment({{Min, Min}, {Max, Max}}, Out, Area));
  EXPECT_EQ(OutCode(Out.P1, Area) | OutCode(Out.P2, Area), 0);
  // The other diagonal, y = -1 - x, passes far above-left of the area.
  EXPECT_FALSE(ClipSegment({{Min, Max}, {Max, Min}}, Out, Area));
}

// Up to 2^20 the long double reference reproduces the rule exactly, so every figure must match;
// this covers both the 32-bit path and products that need more than 32 bits.
TEST(ClipSegment, MatchesTheReferenceRecurrence) {
  std::mt19937_64 Rng(20261215);
  for (int64_t Span : {int64_t{700}, int64_t{1} << 14, int64_t{1} << 20}) {
    for (int I = 0; I < 200000; ++I) {
      const TRect R = I % 2 ? Area : RandomRect(Rng, Span);
      const TSegment S{{Uniform(Rng, -Span, Span), Uniform(Rng, -Span, Span)},
                       {Uniform(Rng, -Span, Span), Uniform(Rng, -Span, Span)}};
      TSegment Got, Want;
      const bool Visible = ClipSegment(S, Got, R);
      ASSERT_EQ(Visible, ReferenceClip(S, Want, R)) << S;
      if (Visible) {
        ASSERT_EQ(Got, Want) << S;
      }
    }
  }
}

// Over the whole int32 range and at its extremes: a true result lies inside, its ends stay near
// the real segment, and the answer agrees with the exact geometry wherever rounding cannot
// matter (the checks the fuzzer makes too).
TEST(ClipSegment, AgreesWithExactGeometryOverTheWholeRange) {
  for (const auto &Set : {RandomClipCases(300000), ExtremeClipCases()}) {
    for (const TClipCase &C : Set) {
      TSegment Got;
      const bool Visible = ClipSegment(C.Source, Got, C.Rect);
      ASSERT_EQ(ClipPropertyFailure(C.Source, C.Rect, Visible, Got), "")
          << C.Source << " in " << C.Rect;
    }
  }
}

} // namespace

namespace {

// The step's helper switches to 128 bits where a factor reaches 2^31; on both sides of that
// line, and at the largest differences, its figures must be the exact ones.
TEST(StepFigures, ExactOnBothSidesOfTheWideProduct) {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  struct Case {
    int32_t From, To, FixedFrom, FixedTo, Edge;
  } Cases[] = {
      {0, 100, 0, 100, 50},          // screen figures
      {60, 51, 40, 60, 50},          // -90 / 20: truncated toward zero
      {0, Max, 0, Max, Max - 1},     // factors just below 2^31
      {-1, Max, 0, Max, Max - 1},    // Delta exactly 2^31: wide
      {Min, Max, Min, Max, Max},     // the largest differences, 2^32 - 1
      {Max, Min, Min, Max, 0},       // a negative Delta of the largest size
      {Min, Max, Max, Min, Min + 1}, // a negative divisor
  };
  for (const Case &C : Cases) {
    const TMoveFigures F = MoveFigures(C.From, C.To, C.FixedFrom, C.FixedTo, C.Edge);
    const Int128 Delta = Int128{C.To} - C.From, Offset = Int128{C.Edge} - C.FixedFrom;
    const Int128 Divisor = Int128{C.FixedTo} - C.FixedFrom;
    EXPECT_TRUE(F.Delta == Delta && F.Offset == Offset && F.Divisor == Divisor) << C.From;
    EXPECT_TRUE(F.Product == Delta * Offset) << C.From;
    EXPECT_TRUE(F.Quotient == Delta * Offset / Divisor) << C.From;
  }
}

} // namespace
