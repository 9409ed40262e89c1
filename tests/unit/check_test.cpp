// The checker against students' clippers: each written as a student would, with one typical
// fault, and each wrong answer must be named with that fault. The sets --exam makes must catch
// every fault, and be the same for a seed.
#include "cliptrace/check_report.h"
#include "cliptrace/cli.h"
#include "geometry/clipping.h"
#include "tests/unit/run_cli.h"
#include "trace/clip_trace.h"
#include "trace/clip_variants.h"
#include "trace/exam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The faults a student's clipper can be given, None being the correct one; each but None is paired
// with the checker's name for it in EachFaultyClipperIsNamedForEveryWrongAnswer, so a new one
// needs its entry there too.
enum class TStudentFault {
  None,
  Floor,
  Rounding,
  Float,
  NoExchange,
  ExchangeUndone,
  EdgeOrder,
  OpenEdges,
  DivideFirst,
  Overflow
};

// A textbook clipper in the style of a student's homework: a while loop, long long figures,
// the fault written where a student writes it. Deliberately not built on the checker's code.
TAnswer StudentClip(TSegment S, TStudentFault Fault) {
  // The window here is 50..519 across and 50..351 down, edges included; OpenEdges pulls the right
  // and bottom edges in by one, so a point on x = 519 or y = 351 codes as outside.
  const long long L = 50, T = 50;
  const long long R = Fault == TStudentFault::OpenEdges ? 518 : 519;
  const long long B = Fault == TStudentFault::OpenEdges ? 350 : 351;
  // Widened so that the differences and their products in Step stay exact for ends within ±2^21;
  // ends beyond that are screened by FarOut before they reach any student but Overflow.
  long long X1 = S.P1.X, Y1 = S.P1.Y, X2 = S.P2.X, Y2 = S.P2.Y;
  // Outcode bits: 1 left, 2 above, 4 right, 8 below; the comparisons are strict, so a point on an
  // edge codes 0.
  const auto Code = [&](long long X, long long Y) {
    int C = 0;
    if (X < L) C |= 1;
    if (Y < T) C |= 2;
    if (X > R) C |= 4;
    if (Y > B) C |= 8;
    return C;
  };
  // New coordinate: A moved toward A2 by (E - F) / (F2 - F) of the way.
  const auto Step = [Fault](long long A, long long A2, long long F, long long F2, long long E) {
    if (Fault == TStudentFault::Overflow) {
      // int arithmetic that wraps, as it does on the machines the course uses. Its figures
      // reach the int32 extremes, whose long long product would overflow too, so it is
      // worked out before that product is formed.
      const auto W = [](long long V) { return static_cast<int32_t>(static_cast<uint32_t>(V)); };
      const int32_t P = W(static_cast<long long>(W(A2 - A)) * W(E - F)), D = W(F2 - F);
      // D is -1 for a difference of -1, or for one of 2^32 - 1 once wrapped, as between
      // -2147483648 and 2147483647; P / D would be undefined for P = -2147483648 then, so the
      // wrapped negation of P is taken instead. D never wraps to 0, as no two int32 figures lie
      // 2^32 apart.
      return static_cast<long long>(W(A + (D == -1 ? W(-static_cast<long long>(P)) : P / D)));
    }
    // Den is never zero: the moved end lies beyond an edge the other end is not beyond, since a
    // shared bit was refused before, so F and F2 differ. The default case truncates toward zero,
    // as C++ division does.
    const long long Num = (A2 - A) * (E - F), Den = F2 - F;
    switch (Fault) {
    // Rounds toward minus infinity: Num = -7, Den = 2 gives -7 / 2 = -3 with remainder -1, and the
    // signs differ, so Q becomes -4 where truncation keeps -3.
    case TStudentFault::Floor: {
      long long Q = Num / Den;
      if (Num % Den != 0 && (Num < 0) != (Den < 0)) --Q;
      return A + Q;
    }
    // lround takes the nearest, halves away from zero: 7 / 2 = 3.5 becomes 4 where truncation
    // gives 3.
    case TStudentFault::Rounding:
      return A + std::lround(static_cast<double>(Num) / static_cast<double>(Den));
    // The sum is truncated, not the quotient: A = 10, A2 - A = -1, E - F = 1, F2 - F = 2 gives 9.5
    // and so 9, where truncating -1 / 2 gives 0 and so 10.
    case TStudentFault::Float:
      return static_cast<long long>(A + (A2 - A) * (E - F) / static_cast<double>(F2 - F));
    // Dividing first drops the fraction before it is scaled: A2 - A = 3, Den = 4, E - F = 2 gives
    // 3 / 4 * 2 = 0 where 6 / 4 gives 1; the result is then cut to int32_t.
    case TStudentFault::DivideFirst:
      return static_cast<long long>(static_cast<int32_t>(A + (A2 - A) / Den * (E - F)));
    default:
      return A + Num / Den;
    }
  };
  // Flips at each exchange of the ends, so after an odd count they stand reversed; only
  // ExchangeUndone reads it, putting them back when the segment is accepted.
  bool Swapped = false;
  int C1 = Code(X1, Y1), C2 = Code(X2, Y2);
  // At most 100 passes; a clipper that has not settled by then gives the empty answer below.
  for (int Guard = 0; Guard < 100; ++Guard) {
    // Both ends inside: the segment is accepted as it now stands.
    if ((C1 | C2) == 0) {
      if (Swapped && Fault == TStudentFault::ExchangeUndone) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
      }
      return {true,
              {{static_cast<int32_t>(X1), static_cast<int32_t>(Y1)},
               {static_cast<int32_t>(X2), static_cast<int32_t>(Y2)}}};
    }
    // A bit in both codes puts both ends beyond one edge: the empty answer.
    if (C1 & C2) return {};
    // By default P1 is the end moved toward P2.
    long long *X = &X1, *Y = &Y1, OX = X2, OY = Y2;
    int C = C1;
    // NoExchange moves the outside P2 in place and keeps the ends' order; the branch after it
    // exchanges them instead, so the outside end is first and its code is C1.
    if (C1 == 0 && Fault == TStudentFault::NoExchange) {
      X = &X2, Y = &Y2, OX = X1, OY = Y1, C = C2;
    } else if (C1 == 0) {
      std::swap(X1, X2);
      std::swap(Y1, Y2);
      std::swap(C1, C2);
      Swapped = !Swapped;
      OX = X2, OY = Y2, C = C1;
    }
    // The order of the classic textbook figure: top, bottom, right, left.
    const int Order[4] = {1, 2, 4, 8}, Other[4] = {2, 8, 4, 1};
    // Order follows the bits, left, top, right, bottom; EdgeOrder tries Other's, top, bottom,
    // right, left, which changes the edge an end beyond two of them is moved to first.
    const int *Edges = Fault == TStudentFault::EdgeOrder ? Other : Order;
    // C is never 0: the end chosen above is always an outside one, so find_if always finds a bit
    // and the dereference stays within Edges.
    const int Bit = *std::find_if(Edges, Edges + 4, [C](int E) { return (C & E) != 0; });
    // A left or right edge: Y is stepped along X to the edge's X, then X is set to it; the else
    // branch does the same for top and bottom.
    if (Bit == 1 || Bit == 4) {
      const long long E = Bit == 1 ? L : R;
      *Y = Step(*Y, OY, *X, OX, E);
      *X = E;
    } else {
      const long long E = Bit == 2 ? T : B;
      *X = Step(*X, OX, *Y, OY, E);
      *Y = E;
    }
    // Both codes are worked out again, as the moved end, maybe after an exchange, may now be
    // inside or beyond another edge.
    C1 = Code(X1, Y1);
    C2 = Code(X2, Y2);
  }
  return {};
}

// Ends near the window, and one set in five far enough out for 32-bit products to overflow.
std::vector<TSegment> RandomSegments(int Count) {
  // A fixed seed, so every run checks the same segments.
  TExamRandom Random(20261201);
  std::vector<TSegment> Set;
  for (int I = 0; I < Count; ++I) {
    // Every fifth segment, I = 0, 5, 10 ..., spreads its ends ±1,048,576 around (285, 200), near
    // the window's middle, the rest ±500; even 285 + 1,048,576 is within FarOut's bound, so FarOut
    // never drops a random segment.
    const int64_t Span = I % 5 == 0 ? 1 << 20 : 500;
    const auto F = [&](int64_t Mid) {
      return static_cast<int32_t>(Random.Between(Mid - Span, Mid + Span));
    };
    Set.push_back({{F(285), F(200)}, {F(285), F(200)}});
  }
  return Set;
}

// Beyond what a student's long long products hold: the int32 extremes.
bool FarOut(const TSegment &S) {
  // Beyond ±2,097,152 a difference may near 2^32 and a product of two near 2^64, past long long;
  // within it a product stays under about 2^44.
  const auto Far = [](int32_t V) { return V < -(1 << 21) || V > (1 << 21); };
  return Far(S.P1.X) || Far(S.P1.Y) || Far(S.P2.X) || Far(S.P2.Y);
}

// The segments --exam deals for Seed in its default count, over the window's visible area.
std::vector<TSegment> ExamSegments(uint64_t Seed) {
  std::vector<TSegment> Set;
  for (const TExamItem &Item : MakeExam(Seed, DefaultExamCount, WindowVisibleArea))
    Set.push_back(Item.Segment);
  return Set;
}

TEST(Check, EachFaultyClipperIsNamedForEveryWrongAnswer) {
  const struct {
    TStudentFault Fault;
    const char *Name;
  } Students[] = {
      {TStudentFault::Floor, "floor-division"},
      {TStudentFault::Rounding, "rounding"},
      {TStudentFault::Float, "floating-point"},
      {TStudentFault::NoExchange, "no-exchange"},
      {TStudentFault::ExchangeUndone, "exchange-undone"},
      {TStudentFault::EdgeOrder, "edge-order"},
      {TStudentFault::OpenEdges, "open-edges"},
      {TStudentFault::DivideFirst, "divide-first"},
      {TStudentFault::Overflow, "overflow"},
  };
  // Three exam sets and the random set: a fault must be caught by each of them, not by one alone.
  const std::vector<std::pair<std::string, std::vector<TSegment>>> Sets = {
      {"--exam --seed 1", ExamSegments(1)},
      {"--exam --seed 2", ExamSegments(2)},
      {"--exam --seed 3", ExamSegments(3)},
      {"10000 random segments", RandomSegments(10000)}};
  for (const auto &Student : Students) {
    for (const auto &[SetName, Set] : Sets) {
      // Screen figures only for the students whose long long figures would overflow too.
      const bool Extreme = Student.Fault != TStudentFault::Overflow;
      TCheckReport Report(WindowVisibleArea);
      long Line = 0;
      for (const TSegment &S : Set) {
        // Counted before the skip, so a report's line stays the segment's place in its set.
        ++Line;
        if (Extreme && FarOut(S)) continue;
        Report.Add(Line, {S, StudentClip(S, Student.Fault)});
      }
      // The set catches the fault: at least one answer is wrong.
      EXPECT_GT(Report.Wrong().size(), 0U) << Student.Name << " goes unnoticed by " << SetName;
      for (const TWrongAnswer &W : Report.Wrong()) {
        // This student's fault must be among those named for each wrong answer; other names may
        // stand beside it.
        const bool Named =
            std::find(W.Faults.begin(), W.Faults.end(), Student.Name) != W.Faults.end();
        EXPECT_TRUE(Named) << Student.Name << " on " << SetName << ", line " << W.Line << ": "
                           << AnswerText(W.Got) << " for " << AnswerText({true, W.Segment});
      }
    }
  }
}

TEST(Check, ACorrectClipperIsRightEverywhere) {
  // The correct student uses long long products too, so far-out segments are skipped here as well.
  for (const auto &Set : {ExamSegments(1), ExamSegments(7), RandomSegments(10000)}) {
    TCheckReport Report(WindowVisibleArea);
    for (const TSegment &S : Set)
      if (!FarOut(S)) Report.Add(1, {S, StudentClip(S, TStudentFault::None)});
    // Every answer checked is right, and more than 30 were checked, so screening left something to
    // check.
    EXPECT_EQ(Report.Right(), Report.Checked());
    EXPECT_GT(Report.Checked(), 30);
  }
  // The variants' loop with ClipSegment's rules is ClipSegment.
  for (const TSegment &S : RandomSegments(10000)) {
    // The default rules with TruncatedStep must answer each random segment as ReferenceAnswer
    // does.
    TClipRules Rules;
    Rules.Step = TruncatedStep;
    EXPECT_TRUE(AnswerWithRules(S, WindowVisibleArea, Rules) ==
                ReferenceAnswer(S, WindowVisibleArea));
  }
}

TEST(Check, TextAndJsonReports) {
  const std::string Answers = "# a student's answers\n"
                              "200 150 20 400 -> 55 351 200 150   # the exchange kept\n"
                              "\n"
                              "200 150 20 400 -> 200 150 55 351\n"
                              R"({"segment":[[27,349],[154,362]],"visible":false,"clipped":null})"
                              "\n"
                              "0 0 100 100 -> 1 2 3 4\n";
  const TRun Text = RunCli({"--check"}, Answers);
  // Status 1 when some answer is wrong, 0 when all are right, and 2 for bad input, as the tests
  // below expect.
  EXPECT_EQ(Text.Status, 1);
  // rfind(..., 0) == 0 tests that the report starts with this text: the tally, a blank line, then
  // the first wrong answer with its reference, answer and faults.
  EXPECT_EQ(Text.Out.rfind("1 of 4 right\n\nline 4: 200 150 20 400\n"
                           "  reference: 55 351 200 150\n"
                           "  answer:    200 150 55 351\n"
                           "  faults:    no-exchange, exchange-undone\n"
                           "    Segment (200, 150) to (20, 400),",
                           0),
            0U)
      << Text.Out;
  // Segment (27, 349) to (154, 362) meets the window only at its corner (50, 351), so it is
  // visible as one point; calling it invisible is what open edges give.
  EXPECT_NE(Text.Out.find("line 5: 27 349 154 362\n  reference: 50 351 50 351\n"
                          "  answer:    none\n  faults:    open-edges\n"),
            std::string::npos);
  // An answer no known fault gives is said to be so, with the pass from which the reference's
  // figures part from it.
  EXPECT_NE(Text.Out.find("line 6: 0 0 100 100\n  reference: 50 50 100 100\n"
                          "  answer:    1 2 3 4\n  faults:    none known gives this answer; the "
                          "reference's figures lead elsewhere from pass 1\n"),
            std::string::npos)
      << Text.Out;
  // The JSON report carries the same figures, the first differing pass as differs_from_pass.
  const TRun Json = RunCli({"--check", "--json"}, Answers);
  EXPECT_EQ(Json.Status, 1);
  EXPECT_EQ(Json.Out.rfind(R"({"checked":4,"right":1,"wrong":[{"line":4,)"
                           R"("segment":[[200,150],[20,400]],"expected":[[55,351],[200,150]],)"
                           R"("got":[[200,150],[55,351]],"faults":["no-exchange",)"
                           R"("exchange-undone"],"differs_from_pass":1},)",
                           0),
            0U)
      << Json.Out;
  // All right: status 0 and the tally alone.
  const TRun Right = RunCli({"--check"}, "0 0 100 100 -> 50 50 100 100\n10 10 20 20 -> none\n");
  EXPECT_EQ(Right.Status, 0);
  EXPECT_EQ(Right.Out, "2 of 2 right\n");
}

// Each case is refused with status 2 and exactly one line on standard error; line numbers count
// blank and comment lines, and option errors name no line.
TEST(Check, BadInputOfEachNewModeNamesItsLine) {
  const struct {
    std::vector<std::string> Args;
    std::string Input, Err;
  } Cases[] = {
      {{"--segments"},
       "1 2 3 4\n# c\n1 2 3\n",
       "cliptrace: line 3: only 3 figures: expected X1 Y1 X2 Y2\n"},
      {{"--segments"},
       "1 2 3 4 5\n",
       "cliptrace: line 1: '5' is one figure too many: expected X1 Y1 X2 Y2\n"},
      {{"--segments"}, "\n\n1 2 3 x # c\n", "cliptrace: line 3: 'x' is not an integer\n"},
      {{"--points"},
       "# presses\n1 2 # first\n#\n3\n",
       "cliptrace: line 4: '3' stands alone: expected X Y\n"},
      {{"--check"},
       "1 2 3 4 -> none\n1 2 3 4\n",
       "cliptrace: line 2: '1 2 3 4' is not an answer: expected X1 Y1 X2 Y2 -> X1' Y1' X2' Y2', "
       "or -> none\n"},
      {{"--check"},
       "1 2 3 4 -> 5 6 7\n",
       "cliptrace: line 1: only 3 figures: expected X1' Y1' X2' Y2', or none, after '->'\n"},
      {{"--check"},
       "1 2 3 4 -> none none\n",
       "cliptrace: line 1: 'none' is not expected after 'none'\n"},
      {{"--check"}, "\n1 2 q 4 -> none\n", "cliptrace: line 2: 'q' is not an integer\n"},
      {{"--check"},
       "{\"segment\":[[1,2],[3,4]],\"visible\":true,\"clipped\":null}\n",
       "cliptrace: line 1: 'clipped' is not [[X1,Y1],[X2,Y2]]\n"},
      {{"--check"},
       "{\"segment\":[[1,2],[3,4]],\n",
       "cliptrace: line 1: '{\"segment\":[[1,2],[3,4]],' is not a JSON object\n"},
      {{"--check"}, "# nothing\n", "cliptrace: no answers to check\n"},
      {{"--exam", "--seed", "x"}, "", "cliptrace: 'x' is not a value for --seed\n"},
      {{"--exam", "--count", "1000001"},
       "",
       "cliptrace: '1000001' is not a value for --count (1 to 1000000)\n"},
      {{"--check", "--run"}, "", "cliptrace: '--run' needs a command after '--'\n"},
      {{"--check", "--timeout", "0", "--run", "--", "true"},
       "",
       "cliptrace: '0' is not a value for --timeout (seconds)\n"},
  };
  for (const auto &C : Cases) {
    const TRun R = RunCli(C.Args, C.Input);
    EXPECT_EQ(R.Status, 2) << C.Err;
    EXPECT_EQ(R.Err, C.Err);
  }
}

// An answer line is a student's, and so hostile: the JSON reader refuses at once what no
// answer holds, wherever in the line it is, with one line naming the line.
TEST(Check, HostileJsonAnswerLinesAreRefusedNamingTheirLine) {
  // A valid answer's body without its braces, 54 bytes, so each case can add its bad part before
  // or after it.
  const std::string Answer = R"("segment":[[1,2],[3,4]],"visible":false,"clipped":null)";
  const struct {
    std::string Line, Err;
  } Cases[] = {
      {"{" + Answer + ",\"x\":" + std::string(4000, '[') + "}",
       "the JSON nests deeper than 16 levels"},
      {"{" + Answer + R"(,"x":[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]})",
       "the JSON nests deeper than 16 levels"},
      {R"({"segment":[[1e999,2],[3,4]],"visible":false,"clipped":null})",
       "'1e999' is too large a number"},
      {"{\"x\":-1e400," + Answer + "}", "'-1e400' is too large a number"},
      {R"({"segment":[[)" + std::string(300, '9') + R"(,2],[3,4]],"visible":false,"clipped":null})",
       "'" + std::string(40, '9') +
           "'... (300 bytes) is outside the 32-bit range -2147483648 to "
           "2147483647"},
      {R"({"segment":[[18446744073709551616,2],[3,4]],"visible":false,"clipped":null})",
       "'18446744073709551616' is outside the 32-bit range -2147483648 to 2147483647"},
      {R"({"segment":[[1.5,2],[3,4]],"visible":false,"clipped":null})", "'1.5' is not an integer"},
      {"{\"note\":\"\xff\"," + Answer + "}", "the line is not valid UTF-8 at byte 10"},
      {"{\"note\":\"\xc0\xaf\"," + Answer + "}", "the line is not valid UTF-8 at byte 10"},
      {"{\"note\":\"\xed\xa0\x80\"," + Answer + "}", "the line is not valid UTF-8 at byte 10"},
      {"{" + Answer + "}\xf4\x90\x80\x80", "the line is not valid UTF-8 at byte 57"},
      {"{" + Answer + R"(,"visible":true})", "the key 'visible' is given twice"},
      {R"({"x":{"a":1,"a":2},)" + Answer + "}", "the key 'a' is given twice"},
      {R"({"note":"\ud800",)" + Answer + "}",
       R"('{"note":"\\ud800","segment":[[1,2],[3,4]]'... (72 bytes) is not a JSON object)"},
  };
  for (const auto &C : Cases) {
    const TRun File = RunCli({"--check"}, "0 0 100 100 -> 50 50 100 100\n\n" + C.Line + "\n");
    EXPECT_EQ(File.Status, 2) << C.Err;
    EXPECT_EQ(File.Err, "cliptrace: line 3: " + C.Err + "\n");
    EXPECT_EQ(File.Out, "");
  }
  // A program's line of that kind is no answer, named in its report; the check goes on.
  const TRun Run = RunCli({"--check", "--json", "--count", "1", "--run", "--", "sh", "-c",
                           R"(cat >/dev/null; printf '%s\n' '{"a":1,"a":2}')"});
  EXPECT_EQ(Run.Status, 1);
  EXPECT_NE(Run.Out.find(R"("bad_lines":[{"line":1,"problem":"the key 'a' is given twice"}])"),
            std::string::npos)
      << Run.Out;
}

TEST(Exam, TheSameForASeedAndEveryKindInTheDefaultSet) {
  // Two runs on seed 42 must match byte for byte, and seed 43 must differ.
  const TRun A = RunCli({"--exam", "--seed", "42"}), B = RunCli({"--exam", "--seed", "42"});
  EXPECT_EQ(A.Status, 0);
  EXPECT_EQ(A.Out, B.Out);
  EXPECT_NE(A.Out, RunCli({"--exam", "--seed", "43"}).Out);
  // Pinned: a change of the generator changes every teacher's handed-out set.
  EXPECT_NE(RunCli({"--exam"})
                .Out.find("\n232 246 587 383       # a negative quotient: "
                          "truncation and floor differ\n"),
            std::string::npos);
  // The kinds, sorted and made unique, must number ExamKindCount: the default set holds each kind
  // at least once.
  std::vector<std::string> Kinds;
  for (const TExamItem &Item : MakeExam(1, DefaultExamCount, WindowVisibleArea)) {
    Kinds.push_back(Item.Kind);
    // Each kind is what its comment says, where that can be told from the ends alone.
    const TClipTrace T = TraceClipSegment(Item.Segment, WindowVisibleArea);
    // A corner miss is visible yet clipped to one point; a trivial reject is refused with no
    // passes; an inside one is accepted with no passes.
    if (Item.Kind.rfind("corner miss", 0) == 0) {
      EXPECT_TRUE(T.Visible && T.Clipped.P1 == T.Clipped.P2) << ExamLine(Item);
    }
    if (Item.Kind.rfind("trivial reject", 0) == 0) {
      EXPECT_TRUE(!T.Visible && T.Passes.empty()) << ExamLine(Item);
    }
    if (Item.Kind == "inside") {
      EXPECT_TRUE(T.Visible && T.Passes.empty()) << ExamLine(Item);
    }
  }
  std::sort(Kinds.begin(), Kinds.end());
  Kinds.erase(std::unique(Kinds.begin(), Kinds.end()), Kinds.end());
  EXPECT_EQ(static_cast<int>(Kinds.size()), ExamKindCount());
  // The set reads back as --segments input.
  const TRun Back = RunCli({"--segments", "--json"}, A.Out);
  EXPECT_EQ(Back.Status, 0);
  EXPECT_EQ(std::count(Back.Out.begin(), Back.Out.end(), '\n'), DefaultExamCount);
}

// Each exercise is what its label says, over a set of 200,000: a label a student can trust.
TEST(Exam, EveryKindLabelIsTrueOfItsSegment) {
  const TRect &R = WindowVisibleArea;
  // Edges count as inside, as with the strict outcodes.
  const auto Inside = [&R](const TPoint &P) {
    return P.X >= R.Left && P.X <= R.Right && P.Y >= R.Top && P.Y <= R.Bottom;
  };
  std::vector<int> Seen(ExamKindCount(), 0);
  // 200,000 segments from seed 77, each against its label; ASSERT stops at the first label that is
  // false.
  for (const TExamSegment &E : MakeExamSegments(77, 200000, R)) {
    const TSegment &S = E.Segment;
    const TClipTrace T = TraceClipSegment(S, R);
    const std::string Kind = ExamKindName(E.Kind, R);
    ++Seen[E.Kind];
    bool True = true;
    if (Kind == "vertical") True = S.P1.X == S.P2.X && S.P1.Y != S.P2.Y;
    if (Kind == "horizontal") True = S.P1.Y == S.P2.Y && S.P1.X != S.P2.X;
    if (Kind == "a single point") True = S.P1 == S.P2;
    if (Kind == "inside") True = Inside(S.P1) && Inside(S.P2);
    if (Kind.rfind("trivial reject", 0) == 0) True = !T.Visible && T.Passes.empty();
    if (Kind.rfind("one end outside", 0) == 0) True = Inside(S.P1) != Inside(S.P2);
    if (Kind == "the first end inside: the exchange is not undone")
      True = Inside(S.P1) && !Inside(S.P2);
    if (Kind == "corner miss: visible, but nothing blue is drawn")
      True = T.Visible && T.Clipped.P1 == T.Clipped.P2;
    if (Kind == "both ends outside, crossing the area")
      True = !Inside(S.P1) && !Inside(S.P2) && T.Visible;
    ASSERT_TRUE(True) << Kind << ": " << ExamLine({S, Kind, Kind});
  }
  // Each kind must appear at least once among the 200,000.
  for (int K = 0; K < ExamKindCount(); ++K) EXPECT_GT(Seen[K], 0) << ExamKindName(K, R);
}

// A student's set: the stated rule, and another for each name.
TEST(Exam, AStudentsSeedIsTheStatedRule) {
  // FNV-1a of "1", a zero byte and "ann", worked by hand from its offset basis and prime.
  uint64_t Want = 14695981039346656037ULL;
  // The string is made with its length, 5, so that its zero byte is hashed and does not end it.
  for (const unsigned char Byte : std::string("1\0ann", 5)) Want = (Want ^ Byte) * 1099511628211ULL;
  EXPECT_EQ(StudentSeed(1, "ann"), Want);
  EXPECT_NE(StudentSeed(1, "ann"), StudentSeed(1, "ben"));
  EXPECT_NE(StudentSeed(1, "ann"), StudentSeed(2, "ann"));
  // The same segments as the set of that seed; only the heading names the student.
  const TRun Own = RunCli({"--exam", "--student", "ann"});
  const TRun Same = RunCli({"--exam", "--seed", std::to_string(Want)});
  const auto Heading = [](const std::string &Out) { return Out.substr(0, Out.find('\n')); };
  EXPECT_EQ(Heading(Own.Out), "# cliptrace --exam --seed 1 --count 40 --student ann");
  // All after the heading must match, so the student's set is the one that seed deals.
  EXPECT_EQ(Own.Out.substr(Heading(Own.Out).size()), Same.Out.substr(Heading(Same.Out).size()));
}

// Every fault a report names stands beside what the clipper did.
TEST(Check, EveryKnownFaultHasItsSentence) {
  // Each known fault has a sentence, and an unknown name has none.
  for (const TFault &F : KnownFaults()) EXPECT_NE(FaultSentence(F.Name), nullptr) << F.Name;
  EXPECT_EQ(FaultSentence("no-such-fault"), nullptr);
  // A text report ends by wording each fault it named, in the order they were named.
  const TRun Text = RunCli({"--check"}, "200 150 20 400 -> 200 150 55 351\n");
  EXPECT_NE(Text.Out.find("\nThe faults named above:\n"
                          "  no-exchange: the clipper moves the outside end P2 in place instead of "
                          "exchanging the ends\n"
                          "  exchange-undone: the clipper gives the ends back in the segment's "
                          "original order\n"),
            std::string::npos)
      << Text.Out;
}

} // namespace
