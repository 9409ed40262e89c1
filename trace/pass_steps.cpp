#include "trace/pass_steps.h"
#include "trace/trace_format.h"

#include <string>

namespace {

Int128 Abs(Int128 V) {
  return V < 0 ? -V : V;
}

Int128 Gcd(Int128 A, Int128 B) {
  A = Abs(A), B = Abs(B);
  while (B != 0) {
    const Int128 R = A % B;
    A = B;
    B = R;
  }
  return A;
}

// The free coordinate where the line meets the edge's line is From + Delta * Offset / Divisor
// without the truncation: (From * Divisor + Product) / Divisor. Products reach 66 bits and
// From * Divisor 64, so the numerator is formed in 128.
TExactPoint Crossing(const TClipPass &P, int32_t Edge) {
  const TMoveFigures &F = P.Figures;
  const TFraction Free = MakeFraction(Int128{P.From} * F.Divisor + F.Product, F.Divisor);
  const TFraction Fixed = MakeFraction(Edge, 1);
  return FixesX(P.Edge) ? TExactPoint{Fixed, Free} : TExactPoint{Free, Fixed};
}

TPassStep StepOf(TTraceBlock &Block, const TClipTrace &T) {
  TPassStep S;
  S.Text = std::move(Block.Text);
  S.P1 = T.Source.P1, S.P2 = T.Source.P2;
  S.C1 = T.C1, S.C2 = T.C2;
  const TClipPass *P = Block.Pass > 0 && Block.Kind != TTraceBlockKind::Verdict
                           ? &T.Passes.at(static_cast<size_t>(Block.Pass - 1))
                           : nullptr;
  if (P) {
    S.Pass = Block.Pass - 1;
    S.P1 = P->P1, S.P2 = P->P2;
    S.C1 = P->C1, S.C2 = P->C2;
  }
  switch (Block.Kind) {
  case TTraceBlockKind::Codes:
    S.Kind = TPassStepKind::Codes;
    S.Outline = TOutlineLine::Codes;
    break;
  case TTraceBlockKind::Test:
    S.Kind = TPassStepKind::Test;
    S.Outline = TOutlineLine::Accept;
    // The AND is asked only when the OR found an end outside.
    S.OutlineCount = (T.C1 | T.C2) == 0 ? 1 : 2;
    break;
  case TTraceBlockKind::Exchange:
    S.Kind = TPassStepKind::Exchange;
    S.Outline = TOutlineLine::Exchange;
    break;
  case TTraceBlockKind::Move:
    S.Kind = TPassStepKind::Move;
    S.Outline = TOutlineLine::Move;
    break;
  case TTraceBlockKind::Recompute:
    S.Kind = TPassStepKind::Recompute;
    S.Outline = TOutlineLine::Recompute;
    break;
  case TTraceBlockKind::Verdict:
    S.Kind = TPassStepKind::Verdict;
    S.Outline = T.Visible ? TOutlineLine::Accept : TOutlineLine::Reject;
    // ClipSegment leaves in Clipped the ends as its last check saw them, also on a rejection.
    S.P1 = T.Clipped.P1, S.P2 = T.Clipped.P2;
    S.C1 = OutCode(S.P1, T.Rect), S.C2 = OutCode(S.P2, T.Rect);
    S.Visible = T.Visible;
    S.Clipped = T.Clipped;
    S.SharedCode = T.Visible ? 0 : static_cast<TRegionCode>(S.C1 & S.C2);
    break;
  }
  return S;
}

} // namespace

TFraction MakeFraction(Int128 Num, int64_t Den) {
  const Int128 G = Gcd(Num, Den);
  Int128 D = Den;
  if (D < 0) Num = -Num, D = -D;
  return {Num / G, static_cast<int64_t>(D / G)};
}

TPassSteps PassSteps(const TClipTrace &Trace) {
  TPassSteps Steps{Trace.Source, Trace.Rect, Trace.Passes, {}, {}};
  for (const TClipPass &P : Trace.Passes)
    Steps.Crossings.push_back(Crossing(P, EdgeValue(P.Edge, Trace.Rect)));
  std::vector<TTraceBlock> Blocks = TraceBlocks(Trace);
  Steps.List.reserve(Blocks.size());
  for (TTraceBlock &B : Blocks) Steps.List.push_back(StepOf(B, Trace));
  return Steps;
}

std::string CodeBits(TRegionCode Code) {
  std::string Text;
  for (int Bit = 8; Bit >= 1; Bit /= 2) Text += (Code & Bit) ? '1' : '0';
  return Text;
}
