#include "trace/pass_steps.h"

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
  const TStepFigures &F = P.Figures;
  const TFraction Free = MakeFraction(Int128{P.From} * F.Divisor + F.Product, F.Divisor);
  const TFraction Fixed = MakeFraction(Edge, 1);
  return FixesX(P.Edge) ? TExactPoint{Fixed, Free} : TExactPoint{Free, Fixed};
}

TPassStep SegmentStep(const TClipTrace &T) {
  TPassStep S;
  S.Kind = TPassStepKind::Segment;
  S.Outline = TOutlineLine::Codes;
  S.P1 = T.Source.P1, S.P2 = T.Source.P2;
  S.C1 = T.C1, S.C2 = T.C2;
  return S;
}

TPassStep PassStep(const TClipPass &P, int Number, const TRect &R) {
  TPassStep S;
  S.Kind = TPassStepKind::Pass;
  // A pass may exchange, always moves and then recomputes; the move is what it is for.
  S.Outline = TOutlineLine::Move;
  S.P1 = P.P1, S.P2 = P.P2;
  S.C1 = P.C1, S.C2 = P.C2;
  TPassFigures &F = S.Pass;
  F.Number = Number;
  F.Exchanged = P.Exchanged;
  F.P1 = P.P1, F.P2 = P.P2;
  F.C1 = P.C1, F.C2 = P.C2;
  F.Edge = P.Edge;
  F.EdgeValue = EdgeValue(P.Edge, R);
  F.Crossing = Crossing(P, F.EdgeValue);
  F.Moved = P.Moved;
  F.MovedCode = P.MovedCode;
  return S;
}

TPassStep VerdictStep(const TClipTrace &T) {
  TPassStep S;
  S.Kind = TPassStepKind::Verdict;
  S.Outline = T.Visible ? TOutlineLine::Accept : TOutlineLine::Reject;
  // ClipSegment leaves in Clipped the ends as its last check saw them, also on a rejection.
  S.P1 = T.Clipped.P1, S.P2 = T.Clipped.P2;
  S.C1 = OutCode(S.P1, T.Rect), S.C2 = OutCode(S.P2, T.Rect);
  S.Visible = T.Visible;
  S.Clipped = T.Clipped;
  S.SharedCode = T.Visible ? 0 : static_cast<TRegionCode>(S.C1 & S.C2);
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
  TPassSteps Steps{Trace.Source, Trace.Rect, {}};
  Steps.Steps.reserve(Trace.Passes.size() + 2);
  Steps.Steps.push_back(SegmentStep(Trace));
  int Number = 0;
  for (const TClipPass &P : Trace.Passes) Steps.Steps.push_back(PassStep(P, ++Number, Trace.Rect));
  Steps.Steps.push_back(VerdictStep(Trace));
  return Steps;
}

std::string CodeBits(TRegionCode Code) {
  std::string Text;
  for (int Bit = 8; Bit >= 1; Bit /= 2) Text += (Code & Bit) ? '1' : '0';
  return Text;
}
