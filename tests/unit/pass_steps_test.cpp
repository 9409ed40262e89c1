// The steps of a trace: how many and of which kind, the figures each pass step carries, and
// the exact crossing with the edge line against a computation of its own.
#include "geometry/clipping.h"
#include "tests/unit/clip_sets.h"
#include "tests/unit/geometry_printers.h"
#include "tests/unit/run_cli.h"
#include "trace/clip_trace.h"
#include "trace/pass_steps.h"
#include "trace/trace_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The README's Classroom segments, each the segment of the last press.
const TSegment Classroom[] = {
    {{100, 100}, {200, 300}}, {{10, 200}, {10, 300}},  {{200, 150}, {20, 400}},
    {{0, 0}, {27, 349}},      {{27, 349}, {154, 362}}, {{300, 200}, {600, 200}},
};

std::vector<TClipCase> AllCases() {
  std::vector<TClipCase> Cases;
  for (const TSegment &S : Classroom) Cases.push_back({S, VisibleArea});
  for (const TClipCase &C : RandomClipCases(20000)) Cases.push_back(C);
  for (const TClipCase &C : ExtremeClipCases()) Cases.push_back(C);
  return Cases;
}

Int128 Gcd(Int128 A, Int128 B) {
  A = A < 0 ? -A : A, B = B < 0 ? -B : B;
  while (B != 0) A %= B, std::swap(A, B);
  return A;
}

// The steps are the method's actions in its order, each with the ends it shows and the line of
// the outline it marks, worked out here from the trace alone.
TEST(PassSteps, OneStepAnActionOfTheMethod) {
  for (const TClipCase &C : AllCases()) {
    const TClipTrace T = TraceClipSegment(C.Source, C.Rect);
    const TPassSteps S = PassSteps(T);
    SCOPED_TRACE(::testing::Message() << C.Source << " " << C.Rect);
    struct TWant {
      TPassStepKind Kind;
      TOutlineLine Outline;
      int Pass;
    };
    std::vector<TWant> Want{{TPassStepKind::Codes, TOutlineLine::Codes, -1},
                            {TPassStepKind::Test, TOutlineLine::Accept, -1}};
    for (size_t I = 0; I < T.Passes.size(); ++I) {
      const int Pass = static_cast<int>(I);
      if (T.Passes[I].Exchanged)
        Want.push_back({TPassStepKind::Exchange, TOutlineLine::Exchange, Pass});
      Want.push_back({TPassStepKind::Move, TOutlineLine::Move, Pass});
      Want.push_back({TPassStepKind::Recompute, TOutlineLine::Recompute, Pass});
    }
    TSegment Clipped;
    const bool Visible = ClipSegment(C.Source, Clipped, C.Rect);
    Want.push_back(
        {TPassStepKind::Verdict, Visible ? TOutlineLine::Accept : TOutlineLine::Reject, -1});
    ASSERT_EQ(S.List.size(), Want.size());
    EXPECT_EQ(S.Source, C.Source);
    for (size_t I = 0; I < Want.size(); ++I) {
      const TPassStep &Step = S.List[I];
      SCOPED_TRACE(::testing::Message() << "step " << I);
      EXPECT_EQ(Step.Kind, Want[I].Kind);
      EXPECT_EQ(Step.Outline, Want[I].Outline);
      EXPECT_EQ(Step.Pass, Want[I].Pass);
      if (Step.Kind == TPassStepKind::Codes || Step.Kind == TPassStepKind::Test) {
        EXPECT_EQ(Step.P1, C.Source.P1);
        EXPECT_EQ(Step.P2, C.Source.P2);
        EXPECT_EQ(Step.C1, OutCode(C.Source.P1, C.Rect));
        EXPECT_EQ(Step.C2, OutCode(C.Source.P2, C.Rect));
      }
      if (const TClipPass *P = S.PassOf(Step)) {
        EXPECT_EQ(Step.P1, P->P1);
        EXPECT_EQ(Step.P2, P->P2);
        EXPECT_EQ(P->MovedCode, OutCode(P->Moved, C.Rect));
      }
    }
    // The test asks its second question (the AND) only when the OR finds an end outside.
    EXPECT_EQ(S.List[1].OutlineCount, (S.List[0].C1 | S.List[0].C2) == 0 ? 1 : 2);
    const TPassStep &Last = S.List.back();
    EXPECT_EQ(Last.Visible, Visible);
    if (Visible) {
      EXPECT_EQ(Last.Clipped, Clipped);
      EXPECT_EQ(Last.C1 | Last.C2, 0);
    } else {
      // Rejected on a shared bit, unless the bound on the passes stopped them.
      EXPECT_EQ(Last.SharedCode, Last.C1 & Last.C2);
      EXPECT_TRUE(Last.SharedCode != 0 || T.Passes.size() == 4);
    }
  }
}

// Each step's text is a block of consecutive lines cliptrace prints, and the blocks in order
// are its whole trace, so the view and the command line cannot disagree.
TEST(PassSteps, EachStepsTextIsCliptracesLinesForIt) {
  const auto Lines = [](const std::string &Text) {
    return static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n'));
  };
  for (const TSegment &Seg : Classroom) {
    std::string Joined;
    for (const TPassStep &Step : PassSteps(TraceClipSegment(Seg, VisibleArea)).List)
      Joined += Step.Text;
    const TRun Run = RunCli({std::to_string(Seg.P1.X), std::to_string(Seg.P1.Y),
                             std::to_string(Seg.P2.X), std::to_string(Seg.P2.Y)});
    EXPECT_EQ(Run.Status, 0);
    EXPECT_EQ(Joined, Run.Out) << Seg;
  }
  const char *Rules[] = {"  y = y1 + (y2 - y1) * (left - x1) / (x2 - x1)\n",
                         "  x = x1 + (x2 - x1) * (top - y1) / (y2 - y1)\n",
                         "  y = y1 + (y2 - y1) * (right - x1) / (x2 - x1)\n",
                         "  x = x1 + (x2 - x1) * (bottom - y1) / (y2 - y1)\n"};
  for (const TClipCase &C : AllCases()) {
    const TClipTrace T = TraceClipSegment(C.Source, C.Rect);
    const TPassSteps S = PassSteps(T);
    SCOPED_TRACE(::testing::Message() << C.Source << " " << C.Rect);
    std::string Joined;
    for (const TPassStep &Step : S.List) {
      const std::string &Text = Step.Text;
      Joined += Text;
      const TClipPass *P = S.PassOf(Step);
      const std::string Pass = P ? "Pass " + std::to_string(Step.Pass + 1) + ": " : "";
      switch (Step.Kind) {
      case TPassStepKind::Codes:
        EXPECT_EQ(Text.rfind("Segment ", 0), 0u);
        EXPECT_EQ(Lines(Text), 3u);
        break;
      case TPassStepKind::Test:
        EXPECT_EQ(Text.rfind(CodeBits(Step.C1) + " OR " + CodeBits(Step.C2) + " = ", 0), 0u);
        EXPECT_EQ(Lines(Text), static_cast<size_t>(Step.OutlineCount));
        break;
      case TPassStepKind::Exchange:
        EXPECT_EQ(Text.rfind(Pass + "P1 is inside", 0), 0u) << Text;
        EXPECT_EQ(Lines(Text), 3u);
        break;
      case TPassStepKind::Move:
        // The pass's line unless the exchange began it; the edge, the rule and its figures.
        EXPECT_EQ(Text.rfind(P->Exchanged ? "  move P1 onto the " : Pass + "P1 is outside", 0), 0u)
            << Text;
        EXPECT_EQ(Lines(Text), P->Exchanged ? 3u : 4u);
        EXPECT_NE(Text.find(Rules[static_cast<int>(P->Edge)]), std::string::npos) << Text;
        break;
      case TPassStepKind::Recompute:
        EXPECT_EQ(Text, "  P1 " + PointText(P->Moved) + " code " + CodeText(P->MovedCode) + "\n");
        break;
      case TPassStepKind::Verdict:
        EXPECT_EQ(Text.find("Pass "), std::string::npos);
        break;
      }
    }
    EXPECT_EQ(Joined, TraceText(T));
  }
}

// The crossing of the line P1 P2 with the edge's line, checked without the routine's formula:
// it lies on both lines, in lowest terms with a positive denominator, and truncating its
// distance from P1 toward zero gives the moved end.
TEST(PassSteps, CrossingIsExactAndTruncatesToTheMovedEnd) {
  int Checked = 0;
  for (const TClipCase &C : AllCases()) {
    const TPassSteps S = PassSteps(TraceClipSegment(C.Source, C.Rect));
    ASSERT_EQ(S.Crossings.size(), S.Passes.size());
    for (size_t I = 0; I < S.Passes.size(); ++I) {
      const TClipPass &F = S.Passes[I];
      const TExactPoint &Crossing = S.Crossings[I];
      const int32_t EdgeLine = EdgeValue(F.Edge, C.Rect);
      SCOPED_TRACE(::testing::Message() << C.Source << " " << C.Rect << " pass " << I + 1);
      const TFraction &Fixed = FixesX(F.Edge) ? Crossing.X : Crossing.Y;
      const TFraction &Free = FixesX(F.Edge) ? Crossing.Y : Crossing.X;
      EXPECT_EQ(Fixed, (TFraction{EdgeLine, 1}));
      ASSERT_GT(Free.Den, 0);
      EXPECT_EQ(Gcd(Free.Num, Free.Den), 1);
      // On the line: (X - X1) (Y2 - Y1) = (Y - Y1) (X2 - X1), times the denominator.
      const Int128 X1 = F.P1.X, Y1 = F.P1.Y, X2 = F.P2.X, Y2 = F.P2.Y;
      const Int128 Den = Free.Den;
      const Int128 X = FixesX(F.Edge) ? EdgeLine * Den : Free.Num;
      const Int128 Y = FixesX(F.Edge) ? Free.Num : EdgeLine * Den;
      EXPECT_TRUE((X - X1 * Den) * (Y2 - Y1) == (Y - Y1 * Den) * (X2 - X1));
      // Truncation toward zero: Q whole pixels from P1, the rest less than one and of the
      // same sign as the whole distance.
      const Int128 From = FixesX(F.Edge) ? Y1 : X1;
      const Int128 Q = (FixesX(F.Edge) ? F.Moved.Y : F.Moved.X) - From;
      const Int128 Distance = Free.Num - From * Den; // in units of 1 / Den
      const Int128 Rest = Distance - Q * Den;
      EXPECT_TRUE(Rest > -Den && Rest < Den);
      EXPECT_TRUE(Rest == 0 || (Rest > 0) == (Distance > 0));
      ++Checked;
    }
  }
  EXPECT_GT(Checked, 10000);
}

TEST(PassSteps, KnownCrossings) {
  struct Case {
    TSegment Source;
    int Pass;
    TFraction X, Y;
    TPoint Moved;
    bool Exchanged;
  } Cases[] = {
      // The exchange: y = 400 - 7500 / 180 = 1075 / 3, truncated to 359, not 358.
      {{{200, 150}, {20, 400}}, 1, {50, 1}, {1075, 3}, {50, 359}, true},
      {{{200, 150}, {20, 400}}, 2, {11650, 209}, {351, 1}, {55, 351}, false},
      // The corner miss: the real line meets x = 50 at 351 + 45 / 127, below the bottom edge.
      {{{27, 349}, {154, 362}}, 1, {50, 1}, {44622, 127}, {50, 351}, false},
      {{{27, 349}, {154, 362}}, 2, {50, 1}, {351, 1}, {50, 351}, true},
      // A negative quotient truncates toward zero: -7 / 2 gives -3, so 200 - 3 = 197.
      {{{0, 200}, {100, 193}}, 1, {50, 1}, {393, 2}, {50, 197}, false},
  };
  for (const Case &C : Cases) {
    const TPassSteps S = PassSteps(TraceClipSegment(C.Source, VisibleArea));
    ASSERT_GE(S.Passes.size(), static_cast<size_t>(C.Pass)) << C.Source;
    const TClipPass &F = S.Passes[static_cast<size_t>(C.Pass - 1)];
    const TExactPoint &Crossing = S.Crossings[static_cast<size_t>(C.Pass - 1)];
    EXPECT_EQ(Crossing.X, C.X) << C.Source << " pass " << C.Pass;
    EXPECT_EQ(Crossing.Y, C.Y) << C.Source << " pass " << C.Pass;
    EXPECT_EQ(F.Moved, C.Moved) << C.Source << " pass " << C.Pass;
    EXPECT_EQ(F.Exchanged, C.Exchanged) << C.Source << " pass " << C.Pass;
    EXPECT_NEAR(Crossing.Y.Value(), static_cast<double>(C.Y.Num) / C.Y.Den, 1e-12);
  }
}

TEST(PassSteps, FractionsAreInLowestTermsWithAPositiveDenominator) {
  struct Case {
    Int128 Num;
    int64_t Den;
    TFraction Want;
  } Cases[] = {
      {6, 4, {3, 2}},
      {-6, 4, {-3, 2}},
      {6, -4, {-3, 2}},
      {-6, -4, {3, 2}},
      {0, -7, {0, 1}},
      {5, 1, {5, 1}},
      {Int128{1} << 70, -(int64_t{1} << 32), {-(Int128{1} << 38), 1}},
  };
  for (const Case &C : Cases) {
    const TFraction F = MakeFraction(C.Num, C.Den);
    EXPECT_TRUE(F == C.Want) << static_cast<double>(C.Num) << " / " << C.Den;
  }
}

// The labels beside the ends write the bits as cliptrace does, bit 8 first.
TEST(PassSteps, CodeLabels) {
  EXPECT_EQ(CodeBits(9), "1001");
  EXPECT_EQ(CodeBits(0), "0000");
  EXPECT_EQ(CodeBits(rcTop | rcRight), "0110");
}

} // namespace
