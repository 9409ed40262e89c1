/*
 * Runs a clipping loop under a set of rules and records each pass. FirstTest classifies the two
 * starting codes. TraceWithRules then moves one end per pass onto the edge that the rules' order
 * picks, recomputes both codes against the adjusted area, and stops once both codes are 0, once
 * they share a bit, or once the pass limit is reached.
 */
#include "trace/variant_trace.h"

TFirstTest FirstTest(TRegionCode C1, TRegionCode C2) {
  if ((C1 | C2) == 0) return TFirstTest::Visible;
  return (C1 & C2) != 0 ? TFirstTest::Invisible : TFirstTest::Passes;
}

TVariantTrace TraceWithRules(const TSegment &Source, const TRect &Area, const TClipRules &Rules) {
  TVariantTrace T;
  const TRect R = T.Area = VariantArea(Area, Rules);
  TPoint P1 = Source.P1, P2 = Source.P2;
  TRegionCode C1 = T.C1 = OutCode(P1, R), C2 = T.C2 = OutCode(P2, R);
  T.Test = FirstTest(C1, C2);
  bool Exchanged = false; // an odd number of exchanges so far
  // The loop runs MaxVariantPasses + 1 times, so the last round can still test the codes after the
  // final allowed move but never moves again.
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
  // With Undone, an odd number of exchanges is reversed, so the answer keeps the source's
  // direction. Other rules leave the ends as the passes left them.
  if (Exchanged && Rules.Ends == TEndRule::Undone) SwapPoints(P1, P2);
  T.Answer.Clipped = {P1, P2};
  return T;
}
