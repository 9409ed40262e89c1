#include "bench/hookless_clip.h"

bool HooklessClipPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2) {
  TPoint &P1 = Clipped.P1, &P2 = Clipped.P2;
  for (int Pass = 1; Pass <= 4; ++Pass) {
    if ((C1 & C2) != 0) break;
    if (C1 == 0) {
      SwapPoints(P1, P2);
      SwapCodes(C1, C2);
    }
    const TEdge Edge = FirstEdge(C1);
    if (Edge == TEdge::Left || Edge == TEdge::Right) {
      const int32_t X = Edge == TEdge::Left ? R.Left : R.Right;
      const TStepFigures F = StepFigures(P1.Y, P2.Y, P1.X, P2.X, X);
      P1 = {X, static_cast<int32_t>(P1.Y + F.Quotient)};
    } else {
      const int32_t Y = Edge == TEdge::Top ? R.Top : R.Bottom;
      const TStepFigures F = StepFigures(P1.X, P2.X, P1.Y, P2.Y, Y);
      P1 = {static_cast<int32_t>(P1.X + F.Quotient), Y};
    }
    C1 = OutCode(P1, R);
    if ((C1 | C2) == 0) return true;
  }
  return false;
}
