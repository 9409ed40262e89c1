// The trace: the passes of known segments figure by figure, the trace against ClipSegment over
// the oracle's sets, the wording that students read, and cliptrace's answers to bad input.
#include "cliptrace/cli.h"
#include "cliptrace/trace_json.h"
#include "geometry/clipping.h"
#include "tests/unit/clip_sets.h"
#include "tests/unit/geometry_printers.h"
#include "tests/unit/run_cli.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A segment from (Min, Min) to (Max, Max) has coordinate differences of 2^32 - 1. Its move
// product, (2^32 - 1)^2 = 18446744065119617025, is larger than the int64 maximum, which the JSON
// test below relies on.
constexpr int32_t Min = std::numeric_limits<int32_t>::min();
constexpr int32_t Max = std::numeric_limits<int32_t>::max();

// One expected pass: whether the ends were exchanged, both region codes as that pass found them,
// the edge P1 moved onto, where it landed, and the code it then has.
struct TPassWant {
  bool Exchanged;
  TRegionCode C1, C2; // after the exchange, before the move
  TEdge Edge;
  TPoint Moved;
  TRegionCode Code;
};

// An empty Passes list means the codes alone decided the verdict. Code bits are left 1, top 2,
// right 4 and bottom 8, as CodeText shows below, so 3 is left and top and 12 is right and bottom.
// In the corner case, P1 (27, 349) moves to y = 349 + 13 * 23 / 127 = 351. Then the exchanged P1
// (154, 362) moves to x = 154 + (-104) * (-11) / (-11) = 50.
TEST(Trace, KnownCasesPassByPass) {
  struct Case {
    TSegment Source;
    TRect Rect;
    std::vector<TPassWant> Passes;
    bool Visible;
    TSegment Clipped;
    const char *Why;
  } Cases[] = {
      {{{100, 100}, {200, 300}},
       VisibleArea,
       {},
       true,
       {{100, 100}, {200, 300}},
       "both ends inside: decided at once, no pass"},
      {{{10, 200}, {10, 300}},
       VisibleArea,
       {},
       false,
       {},
       "both ends left of the area share bit 1: rejected at once"},
      {{{100, 100}, {0, 0}},
       VisibleArea,
       {{true, 3, 0, TEdge::Left, {50, 50}, 0}},
       true,
       {{50, 50}, {100, 100}},
       "P1 inside: the ends are exchanged first and the result keeps the exchanged order"},
      {{{27, 349}, {154, 362}},
       VisibleArea,
       {{false, 1, 8, TEdge::Left, {50, 351}, 0}, {true, 8, 0, TEdge::Bottom, {50, 351}, 0}},
       true,
       {{50, 351}, {50, 351}},
       "misses the corner: 349 + 299 / 127 rounds down onto row 351, then the other end "
       "lands on the same pixel"},
      {{{300, 200}, {600, 200}},
       VisibleArea,
       {{true, 4, 0, TEdge::Right, {519, 200}, 0}},
       true,
       {{519, 200}, {300, 200}},
       "column 519 is inside, one pixel beyond the frame drawn along column 518"},
      {{{0, 10}, {20, 10}},
       {5, 0, 5, 20},
       {{false, 1, 4, TEdge::Left, {5, 10}, 0}, {true, 4, 0, TEdge::Right, {5, 10}, 0}},
       true,
       {{5, 10}, {5, 10}},
       "a one-column rectangle: both ends end on that column"},
      {{{Min, Min}, {Max, Max}},
       VisibleArea,
       {{false, 3, 12, TEdge::Left, {50, 50}, 0},
        {true, 12, 0, TEdge::Right, {519, 519}, 8},
        {false, 8, 0, TEdge::Bottom, {351, 351}, 0}},
       true,
       {{351, 351}, {50, 50}},
       "int32 extremes: products of 64 bits and more stay exact along y = x"},
  };
  for (const Case &C : Cases) {
    // Asserting the count first keeps the loop below from indexing past the end of T.Passes.
    const TClipTrace T = TraceClipSegment(C.Source, C.Rect);
    ASSERT_EQ(T.Passes.size(), C.Passes.size()) << C.Why;
    for (size_t I = 0; I < C.Passes.size(); ++I) {
      const TClipPass &Got = T.Passes[I];
      const TPassWant &Want = C.Passes[I];
      // Each failure names the case and the pass, counting passes from 1.
      EXPECT_EQ(Got.Exchanged, Want.Exchanged) << C.Why << ", pass " << I + 1;
      EXPECT_EQ(Got.C1, Want.C1) << C.Why << ", pass " << I + 1;
      EXPECT_EQ(Got.C2, Want.C2) << C.Why << ", pass " << I + 1;
      EXPECT_EQ(Got.Edge, Want.Edge) << C.Why << ", pass " << I + 1;
      EXPECT_EQ(Got.Moved, Want.Moved) << C.Why << ", pass " << I + 1;
      EXPECT_EQ(Got.MovedCode, Want.Code) << C.Why << ", pass " << I + 1;
    }
    EXPECT_EQ(T.Visible, C.Visible) << C.Why;
    // Rejected rows give no Clipped to compare, so only visible cases check the ends.
    if (C.Visible) {
      EXPECT_EQ(T.Clipped, C.Clipped) << C.Why;
    }
  }
}

// The steps' figures, written out, for the cases a student meets first.
TEST(Trace, FiguresOfTheSteps) {
  // Left edge: y = 0 + 100 * 50 / 100 = 50.
  const TClipTrace Diagonal = TraceClipSegment({{0, 0}, {100, 100}}, VisibleArea);
  // P1 (0, 0) is left and top of the area, and left is taken first. From is y1 = 0, Delta is y2 -
  // y1 = 100, Offset is left - x1 = 50 and Divisor is x2 - x1 = 100, so Product 5000 and Quotient
  // 50 put P1 at (50, 50).
  ASSERT_EQ(Diagonal.Passes.size(), 1U);
  const TClipPass &P = Diagonal.Passes[0];
  EXPECT_EQ(P.From, 0);
  EXPECT_TRUE(P.Figures.Delta == 100 && P.Figures.Offset == 50 && P.Figures.Divisor == 100);
  EXPECT_TRUE(P.Figures.Product == 5000 && P.Figures.Quotient == 50);
  // -9 * 10 / 20 = -4.5 truncates toward zero to -4.
  const TClipTrace Negative = TraceClipSegment({{40, 60}, {60, 51}}, VisibleArea);
  // P1 (40, 60) is left of the area: Delta 51 - 60 = -9, Offset 50 - 40 = 10, Divisor 20. The
  // quotient -4 shows truncation toward zero, where flooring would give -5.
  ASSERT_EQ(Negative.Passes.size(), 1U);
  EXPECT_TRUE(Negative.Passes[0].Figures.Product == -90);
  EXPECT_EQ(Negative.Passes[0].Figures.Quotient, -4);
}

// The trace runs ClipSegment itself; over every set its verdict and ends are ClipSegment's, and
// each pass's figures account for the point it reports.
TEST(Trace, AgreesWithClipSegmentOverTheOraclesSets) {
  // Every case in both sets runs through ClipSegment and through the trace, and the two verdicts
  // are compared.
  for (const auto &Set : {RandomClipCases(100000), ExtremeClipCases()}) {
    for (const TClipCase &C : Set) {
      TSegment Want;
      const bool Visible = ClipSegment(C.Source, Want, C.Rect);
      const TClipTrace T = TraceClipSegment(C.Source, C.Rect);
      ASSERT_EQ(T.Visible, Visible) << C.Source << " in " << C.Rect;
      if (Visible) {
        ASSERT_EQ(T.Clipped, Want) << C.Source << " in " << C.Rect;
      }
      // A segment that takes more than four passes fails the case.
      ASSERT_LE(T.Passes.size(), 4U);
      for (const TClipPass &P : T.Passes) {
        const TMoveFigures &F = P.Figures;
        // The product is recomputed in Int128 because Delta times Offset can exceed 64 bits at the
        // int32 extremes. The quotient must then equal C++ truncating division of that product.
        ASSERT_TRUE(F.Product == Int128{F.Delta} * F.Offset) << C.Source;
        ASSERT_TRUE(F.Quotient == F.Product / F.Divisor) << C.Source;
        // Left and right edges fix x and move y, while top and bottom fix y and move x. The moved
        // coordinate must therefore be From plus Quotient, compared in 64 bits.
        const bool FixesX = P.Edge == TEdge::Left || P.Edge == TEdge::Right;
        ASSERT_EQ(int64_t{FixesX ? P.Moved.Y : P.Moved.X}, P.From + F.Quotient) << C.Source;
        // Both codes are recomputed with OutCode from the reported points, so a code that does not
        // match its position fails.
        ASSERT_EQ(P.MovedCode, OutCode(P.Moved, C.Rect)) << C.Source;
        ASSERT_EQ(P.C1, OutCode(P.P1, C.Rect)) << C.Source;
      }
    }
  }
}

// Bits are written high to low, and sides are named from the lowest bit up. So 9 is 1001, and it
// reads left, bottom.
TEST(TraceText, CodesNameTheirSidesInBitOrder) {
  EXPECT_EQ(CodeText(0), "0000: inside");
  EXPECT_EQ(CodeText(3), "0011: left, top");
  EXPECT_EQ(CodeText(12), "1100: right, bottom");
  EXPECT_EQ(CodeText(9), "1001: left, bottom");
}

// The diagonal's full text is matched exactly, so any change of wording fails here. The checks
// after it look for one fragment each.
TEST(TraceText, ReadsAsTheMethodIsTaught) {
  EXPECT_EQ(TraceText(TraceClipSegment({{0, 0}, {100, 100}}, VisibleArea)),
            "Segment (0, 0) to (100, 100), rectangle left 50, top 50, right 519, bottom 351\n"
            "P1 (0, 0) code 0011: left, top\n"
            "P2 (100, 100) code 0000: inside\n"
            "0011 OR 0000 = 0011: not both inside\n"
            "0011 AND 0000 = 0000: no side in common\n"
            "Pass 1: P1 is outside\n"
            "  move P1 onto the left edge, x = 50: of its sides left and top, left comes first in "
            "the order left, top, right, bottom\n"
            "  y = y1 + (y2 - y1) * (left - x1) / (x2 - x1)\n"
            "  y = 0 + 100 * 50 / 100 = 50\n"
            "  P1 (50, 50) code 0000: inside\n"
            "Visible after pass 1: both codes are 0000\n"
            "Clipped P1 (50, 50), P2 (100, 100)\n");
  // A truncating step shows the exact quotient and what truncation makes of it; the exchange
  // shows the ends as they stand afterwards.
  const std::string Crossing = TraceText(TraceClipSegment({{0, 200}, {568, 210}}, VisibleArea));
  // P1 (0, 200) is left, and P2 (568, 210) is right, since 568 > 519. Pass 1 adds 500 / 568, which
  // truncates to 0, so P1 lands at (50, 200), inside.
  EXPECT_NE(Crossing.find("  y = 200 + 10 * 50 / 568 = 200 + 0 = 200  (500 / 568 = 0.880... "
                          "truncates toward zero to 0)\n"),
            std::string::npos)
      << Crossing;
  // In pass 2, P1 is inside, so the ends swap and P1 becomes (568, 210) with code 0100.
  EXPECT_NE(Crossing.find("Pass 2: P1 is inside, so the ends are exchanged (and stay "
                          "exchanged):\n  P1 (568, 210) code 0100: right\n"
                          "  P2 (50, 200) code 0000: inside\n"),
            std::string::npos)
      << Crossing;
  // A negative Delta is printed in parentheses, along with the exact quotient it truncates from.
  EXPECT_NE(TraceText(TraceClipSegment({{40, 60}, {60, 51}}, VisibleArea))
                .find("y = 60 + (-9) * 10 / 20 = 60 + (-4) = 56  (-90 / 20 = -4.5 truncates "
                      "toward zero to -4)"),
            std::string::npos);
  // Both ends of (10, 200) to (10, 300) carry bit 0001, so the AND test rejects the segment before
  // any pass.
  EXPECT_NE(TraceText(TraceClipSegment({{10, 200}, {10, 300}}, VisibleArea))
                .find("Not visible at once: the codes share 0001: left\n"),
            std::string::npos);
}

// The JSON is compared whole, so both the field order and the absence of spaces are fixed. It
// repeats the corner case traced above, and each pass carries From, Delta, Offset, Divisor,
// Product and Quotient.
TEST(TraceJson, OneObjectWithTheDocumentedFields) {
  EXPECT_EQ(TraceJson(TraceClipSegment({{27, 349}, {154, 362}}, VisibleArea)),
            R"({"segment":[[27,349],[154,362]],"rect":[50,50,519,351],"codes":[1,8],)"
            R"("codes_binary":["0001","1000"],"visible":true,)"
            R"("clipped":[[50,351],[50,351]],"passes":[{"exchanged":false,"codes":[1,8],)"
            R"("codes_binary":["0001","1000"],)"
            R"("edge":"left","from":349,"delta":13,"offset":23,"divisor":127,"product":299,)"
            R"("quotient":2,"moved":[50,351],"code":0,"code_binary":"0000"},)"
            R"({"exchanged":true,"codes":[8,0],"codes_binary":["1000","0000"],)"
            R"("edge":"bottom","from":154,"delta":-104,"offset":-11,"divisor":-11,)"
            R"("product":1144,"quotient":-104,"moved":[50,351],"code":0,"code_binary":"0000"}]})");
  // A rejected segment writes clipped as null and an empty passes array.
  EXPECT_EQ(TraceJson(TraceClipSegment({{10, 200}, {10, 300}}, VisibleArea)),
            R"({"segment":[[10,200],[10,300]],"rect":[50,50,519,351],"codes":[1,1],)"
            R"("codes_binary":["0001","0001"],"visible":false,"clipped":null,"passes":[]})");
  // A product beyond 64 bits is printed in full.
  EXPECT_NE(TraceJson(TraceClipSegment({{Min, Min}, {Max, Max}}, {Max, Min, Max, Max}))
                .find(R"("product":18446744065119617025,)"),
            std::string::npos);
}

// Every bad input must exit with status 2 and write exactly this one line to the error stream.
// --points with no path, or with -, reads the Input string.
TEST(ClipTrace, BadInputGivesOneLineNamingTheTokenAndStatus2) {
  struct Case {
    std::vector<std::string> Args;
    std::string Input;
    std::string Err;
  } Cases[] = {
      {{"0", "0", "x", "100"}, "", "cliptrace: 'x' is not an integer\n"},
      {{"0", "0", "12abc", "100"}, "", "cliptrace: '12abc' is not an integer\n"},
      {{"0", "0", "2147483648", "1"},
       "",
       "cliptrace: '2147483648' is outside the 32-bit range -2147483648 to 2147483647\n"},
      {{"0", "-2147483649", "2", "1"},
       "",
       "cliptrace: '-2147483649' is outside the 32-bit range -2147483648 to 2147483647\n"},
      {{"0", "0", "100"},
       "",
       "cliptrace: only 3 figures given, up to '100': expected X1 Y1 X2 Y2\n"},
      {{"1", "2", "3", "4", "5"},
       "",
       "cliptrace: '5' is one figure too many: expected X1 Y1 X2 Y2\n"},
      {{}, "", "cliptrace: no segment given: expected X1 Y1 X2 Y2 (try --help)\n"},
      {{"--frobnicate", "1", "2", "3", "4"},
       "",
       "cliptrace: unknown option '--frobnicate' (try --help)\n"},
      {{"--rect", "1", "2", "3", "--json"}, "", "cliptrace: '--rect' needs four figures L T R B\n"},
      {{"--rect", "1", "2", "three", "4", "0", "0", "1", "1"},
       "",
       "cliptrace: 'three' is not an integer\n"},
      {{"--points", "-", "7"}, "", "cliptrace: '7' is not expected with --points\n"},
      {{"--points"}, "10 20\n30 y\n", "cliptrace: line 2: 'y' is not an integer\n"},
      {{"--points"}, "10 20\n\n30\n", "cliptrace: line 3: '30' stands alone: expected X Y\n"},
      {{"--points"},
       "10 20 30\n",
       "cliptrace: line 1: '30' is one figure too many: expected X Y\n"},
      {{"--points"},
       "1 1\n99999999999 0\n",
       "cliptrace: line 2: '99999999999' is outside the 32-bit range -2147483648 to 2147483647\n"},
      {{"--points", "/nonexistent/points.txt"},
       "",
       "cliptrace: cannot open '/nonexistent/points.txt': No such file or directory\n"},
  };
  for (const Case &C : Cases) {
    // RunCli runs the command line in this process, with streams made from strings.
    const TRun R = RunCli(C.Args, C.Input);
    // The expected message is added to a status failure so the case can be identified.
    EXPECT_EQ(R.Status, 2) << C.Err;
    EXPECT_EQ(R.Err, C.Err);
  }
}

// A teacher's replay: each line a press, each segment from the previous point; what came before
// a bad line stays printed.
TEST(ClipTrace, PointsReplayThePresses) {
  const TRun R = RunCli({"--points", "--json"}, "27 349\n154 362\n\n 600 200 \nbad\n");
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Err, "cliptrace: line 5: 'bad' is not an integer\n");
  const std::string Want =
      TraceJson(TraceClipSegment({{0, 0}, {27, 349}}, VisibleArea)) + "\n" +
      TraceJson(TraceClipSegment({{27, 349}, {154, 362}}, VisibleArea)) + "\n" +
      TraceJson(TraceClipSegment({{154, 362}, {600, 200}}, VisibleArea)) + "\n";
  // In JSON mode, each trace is one object followed by a newline.
  EXPECT_EQ(R.Out, Want);
  // Text: the segments one after another, a blank line between.
  const TRun Text = RunCli({"--points"}, "100 100\n200 300\n");
  EXPECT_EQ(Text.Status, 0);
  // TraceText already ends in a newline, so the added "\n" leaves one blank line between traces
  // and none after the last.
  EXPECT_EQ(Text.Out, TraceText(TraceClipSegment({{0, 0}, {100, 100}}, VisibleArea)) + "\n" +
                          TraceText(TraceClipSegment({{100, 100}, {200, 300}}, VisibleArea)));
}

TEST(ClipTrace, OptionsAndInformation) {
  // Help and version go to standard output with status 0, and the version line begins with
  // "cliptrace ".
  const TRun Help = RunCli({"--help"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_NE(Help.Out.find("Usage: cliptrace"), std::string::npos);
  EXPECT_EQ(Help.Err, "");
  const TRun Version = RunCli({"--version"});
  EXPECT_EQ(Version.Status, 0);
  EXPECT_EQ(Version.Out.rfind("cliptrace ", 0), 0U);
  // Negative figures are figures, not options; an inverted rectangle is accepted.
  const TRun Inverted = RunCli({"--rect", "8", "0", "2", "10", "--json", "-5", "5", "5", "5"});
  EXPECT_EQ(Inverted.Status, 0);
  EXPECT_EQ(Inverted.Out, TraceJson(TraceClipSegment({{-5, 5}, {5, 5}}, {8, 0, 2, 10})) + "\n");
  EXPECT_NE(Inverted.Out.find(R"("visible":false)"), std::string::npos);
  // After "--" every token is a figure.
  const TRun Dashes = RunCli({"--json", "--", "-5", "5", "5", "5"});
  EXPECT_EQ(Dashes.Status, 0);
  EXPECT_EQ(Dashes.Out, TraceJson(TraceClipSegment({{-5, 5}, {5, 5}}, VisibleArea)) + "\n");
}

} // namespace
