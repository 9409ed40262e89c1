/*
 * Clips by at most four passes: each moves the outside end onto the first edge its region code
 * names and recomputes that code, returning true once both codes are zero.
 */
#include "bench/hookless_clip.h"

bool HooklessClipPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2) {
  TPoint P1 = Clipped.P1, P2 = Clipped.P2;
  for (int Pass = 1; Pass <= 4; ++Pass) {
    if ((C1 & C2) != 0) break;
    // When P1 is inside, the ends swap, so the pass moves the outside one.
    if (C1 == 0) {
      SwapPoints(P1, P2);
      SwapCodes(C1, C2);
    }
    const TEdge Edge = FirstEdge(C1);
    const bool FixesX = Edge == TEdge::Left || Edge == TEdge::Right;
    const int32_t E = EdgeValue(Edge, R);
    const int32_t From = FixesX ? P1.Y : P1.X, To = FixesX ? P2.Y : P2.X;
    const int32_t FixedFrom = FixesX ? P1.X : P1.Y, FixedTo = FixesX ? P2.X : P2.Y;
    const TStepFigures F = StepFigures(From, To, FixedFrom, FixedTo, E);
    const auto Moved = static_cast<int32_t>(From + F.Quotient);
    P1 = FixesX ? TPoint{E, Moved} : TPoint{Moved, E};
    C1 = OutCode(P1, R);
    if ((C1 | C2) == 0) {
      Clipped = {P1, P2};
      return true;
    }
  }
  Clipped = {P1, P2};
  return false;
}
