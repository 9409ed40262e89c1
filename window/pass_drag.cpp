/*
 * Decides what a press on the pass view takes hold of and moves it, doing each sum and difference
 * of int32 coordinates in 64 bits so none wraps. GripAt tries the ends first, then the corners,
 * then the edges, then the inside. MovedBy applies a move to the grip, stopping at the ends of
 * int32 and keeping each edge from passing the opposite one.
 */
#include "window/pass_drag.h"

#include <cstdint>
#include <cstdlib>

namespace {

// V + By, stopping at the ends of int32.
int32_t Plus(int32_t V, int64_t By) {
  const int64_t Sum = static_cast<int64_t>(V) + By;
  // For example, Plus(INT32_MAX - 1, 5) gives INT32_MAX.
  if (Sum > INT32_MAX) return INT32_MAX;
  if (Sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(Sum);
}

int64_t Apart(int32_t A, int32_t B) {
  // The difference of two int32 values is at most 2^32 - 1, so llabs cannot overflow.
  return std::llabs(static_cast<int64_t>(A) - B);
}

bool Near(TPoint P, TPoint At, int Reach) {
  // A square test, not a circle: the pointer must be within Reach along each axis.
  return Apart(P.X, At.X) <= Reach && Apart(P.Y, At.Y) <= Reach;
}

// Whether V lies from Low - Reach to High + Reach.
bool Along(int32_t V, int32_t Low, int32_t High, int Reach) {
  return static_cast<int64_t>(V) >= static_cast<int64_t>(Low) - Reach &&
         static_cast<int64_t>(V) <= static_cast<int64_t>(High) + Reach;
}

} // namespace

TGrip GripAt(const TPassCase &Case, TPoint At) {
  const TSegment &S = Case.Segment;
  const bool NearP1 = Near(S.P1, At, EndReach), NearP2 = Near(S.P2, At, EndReach);
  if (NearP1 || NearP2) {
    if (!NearP1) return TGrip::P2;
    if (!NearP2) return TGrip::P1;
    // With both ends in reach, the smaller sum of axis distances wins; on equal sums the strict <
    // gives P2.
    const int64_t D1 = Apart(S.P1.X, At.X) + Apart(S.P1.Y, At.Y);
    const int64_t D2 = Apart(S.P2.X, At.X) + Apart(S.P2.Y, At.Y);
    return D1 < D2 ? TGrip::P1 : TGrip::P2;
  }
  const TRect &R = Case.Area;
  const bool L = Apart(At.X, R.Left) <= EdgeReach, Rt = Apart(At.X, R.Right) <= EdgeReach;
  const bool T = Apart(At.Y, R.Top) <= EdgeReach, B = Apart(At.Y, R.Bottom) <= EdgeReach;
  // On a narrow area both edges are in reach: the nearer one, the right on a tie.
  const bool Left = L && (!Rt || Apart(At.X, R.Left) < Apart(At.X, R.Right));
  const bool Right = Rt && !Left;
  const bool Top = T && (!B || Apart(At.Y, R.Top) < Apart(At.Y, R.Bottom));
  const bool Bottom = B && !Top;
  // A corner needs an x edge and a y edge both in reach, and it is tried before the single edges.
  if (Left && Top) return TGrip::LeftTop;
  if (Right && Top) return TGrip::RightTop;
  if (Left && Bottom) return TGrip::LeftBottom;
  if (Right && Bottom) return TGrip::RightBottom;
  // An edge is taken only along its length plus EdgeReach. With Left 50, Top 50 and Bottom 350, a
  // press at (51, 400) is near x = 50 but too far below Bottom, so it takes nothing.
  const bool Across = Along(At.Y, R.Top, R.Bottom, EdgeReach);
  const bool Down = Along(At.X, R.Left, R.Right, EdgeReach);
  if (Left && Across) return TGrip::Left;
  if (Right && Across) return TGrip::Right;
  if (Top && Down) return TGrip::Top;
  if (Bottom && Down) return TGrip::Bottom;
  // With reach 0, the area is taken only from Left to Right and Top to Bottom inclusive.
  if (Along(At.X, R.Left, R.Right, 0) && Along(At.Y, R.Top, R.Bottom, 0)) return TGrip::Area;
  return TGrip::None;
}

TPassCase MovedBy(const TPassCase &Start, TGrip Grip, int DX, int DY) {
  TPassCase Case = Start;
  TRect &R = Case.Area;
  // An edge moved toward the opposite one stops on it.
  const auto MoveLeft = [&] {
    // With Left 50, Right 60 and DX 20, Plus gives 70, past Right, so Left becomes 60. A move away
    // from the opposite edge is not checked.
    R.Left = DX > 0 && Plus(R.Left, DX) > R.Right ? R.Right : Plus(R.Left, DX);
  };
  const auto MoveRight = [&] {
    R.Right = DX < 0 && Plus(R.Right, DX) < R.Left ? R.Left : Plus(R.Right, DX);
  };
  const auto MoveTop = [&] {
    R.Top = DY > 0 && Plus(R.Top, DY) > R.Bottom ? R.Bottom : Plus(R.Top, DY);
  };
  const auto MoveBottom = [&] {
    R.Bottom = DY < 0 && Plus(R.Bottom, DY) < R.Top ? R.Top : Plus(R.Bottom, DY);
  };
  switch (Grip) {
  case TGrip::None:
    break;
  case TGrip::P1:
    // Each axis is clamped apart from the other.
    Case.Segment.P1 = {Plus(Start.Segment.P1.X, DX), Plus(Start.Segment.P1.Y, DY)};
    break;
  case TGrip::P2:
    Case.Segment.P2 = {Plus(Start.Segment.P2.X, DX), Plus(Start.Segment.P2.Y, DY)};
    break;
  case TGrip::Left:
    MoveLeft();
    break;
  case TGrip::Right:
    MoveRight();
    break;
  case TGrip::Top:
    MoveTop();
    break;
  case TGrip::Bottom:
    MoveBottom();
    break;
  case TGrip::LeftTop:
    MoveLeft(), MoveTop();
    break;
  case TGrip::RightTop:
    MoveRight(), MoveTop();
    break;
  case TGrip::LeftBottom:
    MoveLeft(), MoveBottom();
    break;
  case TGrip::RightBottom:
    MoveRight(), MoveBottom();
    break;
  case TGrip::Area: {
    // The whole area keeps its size: at the ends of int32 it stops short instead.
    const int64_t W = static_cast<int64_t>(R.Right) - R.Left,
                  H = static_cast<int64_t>(R.Bottom) - R.Top;
    int64_t L = static_cast<int64_t>(R.Left) + DX, T = static_cast<int64_t>(R.Top) + DY;
    if (L < INT32_MIN) L = INT32_MIN;
    // With Left 2147483000, width 600 and DX 100, L + W is 2147483700, past INT32_MAX. L then
    // becomes 2147483047, and the width stays 600.
    if (L + W > INT32_MAX) L = INT32_MAX - W;
    if (T < INT32_MIN) T = INT32_MIN;
    if (T + H > INT32_MAX) T = INT32_MAX - H;
    R = TRect{static_cast<int32_t>(L), static_cast<int32_t>(T), static_cast<int32_t>(L + W),
              static_cast<int32_t>(T + H)};
    break;
  }
  }
  // For None, the switch changes nothing and Start comes back as it was.
  return Case;
}
