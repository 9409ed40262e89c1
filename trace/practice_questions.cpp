/*
 * Turns the reference trace of one segment into its questions, works out what a rule variant would
 * answer at each of them, and names the known faults that match a wrong answer. It also words each
 * question and picks the trace lines that justify the answer. Per-pass questions read their ends
 * from the trace's record of that pass, so a variant is always rerun from the reference's
 * position, and an earlier mistake does not carry into later questions. RuleLines finds the
 * relevant block among TraceBlocks and takes lines from it at fixed offsets.
 */
#include "trace/practice_questions.h"

#include "trace/trace_format.h"
#include "trace/translation.h"
#include "trace/variant_trace.h"

namespace {

struct TEnds {
  TPoint P1, P2;
  TRegionCode C1 = 0, C2 = 0;
};

// The ends as they stand when pass Pass begins, before any exchange.
TEnds BeforePass(const TClipTrace &T, int Pass) {
  // Pass 1 starts from the source ends and their codes. Pass N starts where pass N-1 left P1, for
  // example pass 2 from Passes[0].Moved and its MovedCode with the unchanged P2. Pass must be at
  // most Passes.size() + 1.
  if (Pass <= 1) return {T.Source.P1, T.Source.P2, T.C1, T.C2};
  const TClipPass &Last = T.Passes[static_cast<size_t>(Pass - 2)];
  return {Last.Moved, Last.P2, Last.MovedCode, Last.C2};
}

const TClipPass &PassOf(const TClipTrace &T, const TPracticeQuestion &Q) {
  // at() throws std::out_of_range for Pass 0, since 0 - 1 wraps, and for any Pass beyond the
  // trace's passes.
  return T.Passes.at(static_cast<size_t>(Q.Pass - 1));
}

TPracticeAnswer Of(TQuestionKind Kind) {
  TPracticeAnswer A;
  A.Kind = Kind;
  return A;
}

// The lines of one of TraceStepTexts' blocks, their indent taken off.
std::vector<std::string> LinesOf(const std::string &Block) {
  std::vector<std::string> Lines;
  // Splits at '\n'. A trailing newline adds no empty last line, because Start then equals the
  // size. A blank or all-space line yields an empty string.
  for (size_t Start = 0; Start < Block.size();) {
    size_t End = Block.find('\n', Start);
    if (End == std::string::npos) End = Block.size();
    const size_t First = Block.find_first_not_of(' ', Start);
    // find_first_not_of can land past End on an all-space line, which is why First is compared
    // with End.
    Lines.push_back(First < End ? Block.substr(First, End - First) : std::string());
    Start = End + 1;
  }
  return Lines;
}

} // namespace

std::vector<TPracticeQuestion> PracticeQuestions(const TClipTrace &T) {
  std::vector<TPracticeQuestion> Out;
  // Each answer starts from Of, so the fields of the previous kind do not leak into the next
  // answer.
  TPracticeAnswer A = Of(TQuestionKind::Codes);
  A.C1 = T.C1, A.C2 = T.C2;
  Out.push_back({TQuestionKind::Codes, 0, A});
  A = Of(TQuestionKind::Test);
  A.Test = FirstTest(T.C1, T.C2);
  Out.push_back({TQuestionKind::Test, 0, A});
  int Number = 0;
  // Each pass adds four questions, numbered from 1: exchange, edge, moved point, new code.
  for (const TClipPass &P : T.Passes) {
    ++Number;
    A = Of(TQuestionKind::Exchange);
    A.Yes = P.Exchanged;
    Out.push_back({TQuestionKind::Exchange, Number, A});
    A = Of(TQuestionKind::Edge);
    A.Edge = P.Edge;
    Out.push_back({TQuestionKind::Edge, Number, A});
    A = Of(TQuestionKind::Moved);
    A.Point = P.Moved;
    Out.push_back({TQuestionKind::Moved, Number, A});
    A = Of(TQuestionKind::Code);
    A.C1 = P.MovedCode;
    Out.push_back({TQuestionKind::Code, Number, A});
  }
  A = Of(TQuestionKind::Verdict);
  A.Clipped.Visible = T.Visible;
  // When nothing is visible, Clipped keeps its default value.
  if (T.Visible) A.Clipped.Clipped = T.Clipped;
  Out.push_back({TQuestionKind::Verdict, 0, A});
  return Out;
}

std::optional<TPracticeAnswer> VariantAnswerAt(const TClipTrace &T, const TPracticeQuestion &Q,
                                               const TClipRules &Rules) {
  // The codes are taken against the variant's own area, which may differ from T.Rect under Rules.
  const TRect Area = VariantArea(T.Rect, Rules);
  TPracticeAnswer A = Of(Q.Kind);
  switch (Q.Kind) {
  case TQuestionKind::Codes:
    A.C1 = OutCode(T.Source.P1, Area), A.C2 = OutCode(T.Source.P2, Area);
    return A;
  case TQuestionKind::Test:
    A.Test = FirstTest(OutCode(T.Source.P1, Area), OutCode(T.Source.P2, Area));
    return A;
  case TQuestionKind::Exchange: {
    // The variant is rerun on the ends as they stand at the start of this pass, and only its first
    // pass is read. If it has no pass, its codes decide the segment, so the question would not
    // arise.
    const TEnds E = BeforePass(T, Q.Pass);
    const TVariantTrace V = TraceWithRules({E.P1, E.P2}, T.Rect, Rules);
    if (V.Passes.empty()) return std::nullopt;
    A.Yes = V.Passes[0].Exchanged;
    return A;
  }
  case TQuestionKind::Edge:
  case TQuestionKind::Moved: {
    const TClipPass &P = PassOf(T, Q);
    // Edge and Moved start from the pass's recorded P1 and P2 rather than from BeforePass.
    const TVariantTrace V = TraceWithRules({P.P1, P.P2}, T.Rect, Rules);
    if (V.Passes.empty()) return std::nullopt;
    A.Edge = V.Passes[0].Edge;
    A.Point = V.Passes[0].Moved;
    return A;
  }
  case TQuestionKind::Code:
    // Code scores the reference's moved point under the variant's area.
    A.C1 = OutCode(PassOf(T, Q).Moved, Area);
    return A;
  case TQuestionKind::Verdict:
    // The verdict is the variant's whole run from the source segment, not a single step.
    A.Clipped = AnswerWithRules(T.Source, T.Rect, Rules);
    return A;
  }
  return std::nullopt;
}

std::vector<std::string> FaultsAt(const TClipTrace &T, const TPracticeQuestion &Q,
                                  const TPracticeAnswer &Got) {
  // Verdicts are matched by whole runs, which FaultsGiving does.
  if (Q.Kind == TQuestionKind::Verdict) return FaultsGiving(T.Source, T.Rect, Got.Clipped);
  std::vector<std::string> Names;
  for (const TFault &F : KnownFaults())
    for (const TClipRules &V : F.Variants) {
      const std::optional<TPracticeAnswer> A = VariantAnswerAt(T, Q, V);
      if (A && SameAnswer(*A, Got)) {
        Names.emplace_back(F.Name);
        break;
      }
    }
  return Names;
}

std::string QuestionText(const TClipTrace &T, const TPracticeQuestion &Q) {
  const std::string Pass = std::to_string(Q.Pass);
  switch (Q.Kind) {
  case TQuestionKind::Codes:
    return Format(Tr("What are the region codes of P1 {0} and P2 {1}? Type both, P1's first, "
                     "such as 0001 1000."),
                  {PointText(T.Source.P1), PointText(T.Source.P2)});
  case TQuestionKind::Test:
    return Format(Tr("P1 has the code {0} and P2 the code {1}. The first test: is the segment "
                     "visible at once, not visible at once, or are passes needed?"),
                  {CodeBinary(T.C1), CodeBinary(T.C2)});
  case TQuestionKind::Exchange: {
    const TEnds E = BeforePass(T, Q.Pass);
    return Format(Tr("Pass {0}: P1 {1} has the code {2}, P2 {3} the code {4}. Are the ends "
                     "exchanged?"),
                  {Pass, PointText(E.P1), CodeBinary(E.C1), PointText(E.P2), CodeBinary(E.C2)});
  }
  case TQuestionKind::Edge: {
    const TClipPass &P = PassOf(T, Q);
    return Format(Tr("Pass {0}: onto which edge is P1 {1}, code {2}, moved?"),
                  {Pass, PointText(P.P1), CodeBinary(P.C1)});
  }
  case TQuestionKind::Moved: {
    const TClipPass &P = PassOf(T, Q);
    // The coordinate of the edge line in T.Rect, shown as the x or y the point moves onto.
    const std::string Line = std::to_string(EdgeValue(P.Edge, T.Rect));
    const char *Patterns[] = {
        Tr("Pass {0}: P1 {1} moves onto the left edge, x = {2}, toward P2 {3}. Where does it "
           "land? Type X Y."),
        Tr("Pass {0}: P1 {1} moves onto the top edge, y = {2}, toward P2 {3}. Where does it "
           "land? Type X Y."),
        Tr("Pass {0}: P1 {1} moves onto the right edge, x = {2}, toward P2 {3}. Where does it "
           "land? Type X Y."),
        Tr("Pass {0}: P1 {1} moves onto the bottom edge, y = {2}, toward P2 {3}. Where does it "
           "land? Type X Y."),
    };
    // Indexed by the edge's underlying value, so that value must run from 0 in the order left,
    // top, right, bottom to match Patterns.
    return Format(Patterns[static_cast<size_t>(P.Edge)],
                  {Pass, PointText(P.P1), Line, PointText(P.P2)});
  }
  case TQuestionKind::Code:
    return Format(Tr("Pass {0}: P1 is now at {1}. What is its code?"),
                  {Pass, PointText(PassOf(T, Q).Moved)});
  case TQuestionKind::Verdict:
    return Tr("The verdict: the clipped ends in the order the routine leaves them, X1 Y1 X2 Y2, "
              "or none when nothing is visible.");
  }
  return "";
}

std::vector<std::string> RuleLines(const TClipTrace &T, const TPracticeQuestion &Q) {
  // The trace's block of the action Q asks about, and the block after the first test.
  std::vector<std::string> Block, Verdict;
  for (const TTraceBlock &B : TraceBlocks(T)) {
    const bool Pass = B.Pass == Q.Pass;
    // For an Exchange question, an exchange block of the pass is preferred, with the pass's first
    // Move block as the fallback. Edge and Moved take the first Move block of the pass, and
    // Block.empty() keeps later Move blocks from replacing it.
    if ((Q.Kind == TQuestionKind::Codes && B.Kind == TTraceBlockKind::Codes) ||
        (Q.Kind == TQuestionKind::Test && B.Kind == TTraceBlockKind::Test) ||
        (Q.Kind == TQuestionKind::Exchange && Pass && B.Kind == TTraceBlockKind::Exchange) ||
        (Q.Kind != TQuestionKind::Code && Pass && B.Kind == TTraceBlockKind::Move &&
         Block.empty()) ||
        (Q.Kind == TQuestionKind::Code && Pass && B.Kind == TTraceBlockKind::Recompute))
      Block = LinesOf(B.Text);
    // The verdict block is kept for every kind of question, because Test also needs it.
    if (B.Kind == TTraceBlockKind::Verdict) Verdict = LinesOf(B.Text);
  }
  const size_t N = Block.size();
  switch (Q.Kind) {
  case TQuestionKind::Codes: // the segment's line, then each end with its code
    return {Block.at(1), Block.at(2)};
  case TQuestionKind::Test: // the bit operations, and with no pass the verdict they give
    // When the first test decides the segment, its verdict line is shown with the bit operations.
    if (T.Passes.empty()) Block.push_back(Verdict.at(0));
    return Block;
  case TQuestionKind::Exchange: // the exchange's first line, or the move's "P1 is outside"
    return {Block.at(0)};
  case TQuestionKind::Edge: // the move: its edge, its rule in symbols, its figures
    // The last three lines of a move block give the edge, the rule and the figures. at() throws if
    // the block has fewer than three lines.
    return {Block.at(N - 3)};
  case TQuestionKind::Moved:
    return {Block.at(N - 3), Block.at(N - 2), Block.at(N - 1)};
  case TQuestionKind::Code:
    return Block;
  case TQuestionKind::Verdict:
    return Verdict;
  }
  return {};
}
