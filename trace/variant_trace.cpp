#include "trace/variant_trace.h"

#include <limits>

namespace {

// As clip_variants.cpp: a faulty rule may need more passes than ClipSegment's four.
constexpr int MaxVariantPasses = 16;

TEdge FirstEdgeIn(const std::array<TEdge, 4> &Order, TRegionCode C) {
  for (const TEdge E : Order)
    if (C & (1 << static_cast<int>(E))) return E;
  return Order[3];
}

void MoveOnto(TPoint &End, const TPoint &Other, TEdge Edge, const TRect &R, TStepRule Step) {
  const int32_t E = EdgeValue(Edge, R);
  if (Edge == TEdge::Left || Edge == TEdge::Right)
    End = {E, Step(End.Y, Other.Y, End.X, Other.X, E)};
  else
    End = {Step(End.X, Other.X, End.Y, Other.Y, E), E};
}

} // namespace

TFirstTest FirstTest(TRegionCode C1, TRegionCode C2) {
  if ((C1 | C2) == 0) return TFirstTest::Visible;
  return (C1 & C2) != 0 ? TFirstTest::Invisible : TFirstTest::Passes;
}

TRect VariantArea(const TRect &Area, const TClipRules &Rules) {
  TRect R = Area;
  if (Rules.OpenEdges && R.Right > std::numeric_limits<int32_t>::min()) --R.Right;
  if (Rules.OpenEdges && R.Bottom > std::numeric_limits<int32_t>::min()) --R.Bottom;
  return R;
}

TVariantTrace TraceWithRules(const TSegment &Source, const TRect &Area, const TClipRules &Rules) {
  TVariantTrace T;
  const TRect R = T.Area = VariantArea(Area, Rules);
  TPoint P1 = Source.P1, P2 = Source.P2;
  TRegionCode C1 = T.C1 = OutCode(P1, R), C2 = T.C2 = OutCode(P2, R);
  T.Test = FirstTest(C1, C2);
  bool Exchanged = false; // an odd number of exchanges so far
  for (int Pass = 0; Pass <= MaxVariantPasses; ++Pass) {
    if ((C1 | C2) == 0) {
      T.Answer.Visible = true;
      break;
    }
    if ((C1 & C2) != 0 || Pass == MaxVariantPasses) break;
    TVariantPass Step;
    if (C1 != 0) {
      Step.Edge = FirstEdgeIn(Rules.Order, C1);
      MoveOnto(P1, P2, Step.Edge, R, Rules.Step);
    } else if (Rules.Ends == TEndRule::InPlace) {
      Step.MovedP2 = true;
      Step.Edge = FirstEdgeIn(Rules.Order, C2);
      MoveOnto(P2, P1, Step.Edge, R, Rules.Step);
    } else {
      SwapPoints(P1, P2);
      SwapCodes(C1, C2);
      Exchanged = !Exchanged;
      Step.Exchanged = true;
      Step.Edge = FirstEdgeIn(Rules.Order, C1);
      MoveOnto(P1, P2, Step.Edge, R, Rules.Step);
    }
    C1 = OutCode(P1, R);
    C2 = OutCode(P2, R);
    Step.Moved = Step.MovedP2 ? P2 : P1;
    Step.MovedCode = Step.MovedP2 ? C2 : C1;
    T.Passes.push_back(Step);
  }
  if (Exchanged && Rules.Ends == TEndRule::Undone) SwapPoints(P1, P2);
  T.Answer.Clipped = {P1, P2};
  return T;
}
