#include "geometry/clipping.h"

#include <cstdint>

namespace {

__extension__ typedef __int128 Int128; // 128 bits without -Wpedantic noise

// Moved coordinate: From + Delta * Offset / Divisor, quotient truncated toward zero.
// The result lies between From and From + Delta (|Offset| <= |Divisor|), so it fits 32 bits.
int32_t Interpolate(int32_t From, int64_t Delta, int64_t Offset, int64_t Divisor) {
  int32_t Product32 = 0;
  // Screen-sized ends: the 32-bit product of the rule itself, and a 32-bit division.
  if (Delta == static_cast<int32_t>(Delta) && Offset == static_cast<int32_t>(Offset) &&
      Divisor == static_cast<int32_t>(Divisor) &&
      !__builtin_mul_overflow(static_cast<int32_t>(Delta), static_cast<int32_t>(Offset),
                              &Product32))
    return From + Product32 / static_cast<int32_t>(Divisor);
  // Far-out ends: differences need 33 bits and their product up to 65.
  const Int128 Product = static_cast<Int128>(Delta) * Offset;
  return static_cast<int32_t>(From + static_cast<int64_t>(Product / Divisor));
}

} // namespace

bool ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  Clipped = Source;
  TRegionCode C1 = OutCode(Source.P1, R);
  TRegionCode C2 = OutCode(Source.P2, R);
  if ((C1 | C2) == 0) return true;

  // Every move puts P1 on an edge line, and each new coordinate lies between the two current
  // ends, so the ends' bounding box only shrinks: once an end was moved onto an edge, neither
  // end can lie beyond that edge again and it is never chosen twice. Hence at most four moves;
  // the bound on the passes only makes that argument's failure impossible to turn into a hang.
  for (int Pass = 0; Pass < 4; ++Pass) {
    if ((C1 & C2) != 0) return false;
    if (C1 == 0) {
      SwapPoints(Clipped.P1, Clipped.P2);
      SwapCodes(C1, C2);
    }
    TPoint &P1 = Clipped.P1;
    const TPoint &P2 = Clipped.P2;
    // The moved end lies strictly beyond the edge and P2 does not, so no divisor is zero.
    const int64_t DX = int64_t{P2.X} - P1.X;
    const int64_t DY = int64_t{P2.Y} - P1.Y;
    if (C1 & rcLeft) {
      P1.Y = Interpolate(P1.Y, DY, int64_t{R.Left} - P1.X, DX);
      P1.X = R.Left;
    } else if (C1 & rcTop) {
      P1.X = Interpolate(P1.X, DX, int64_t{R.Top} - P1.Y, DY);
      P1.Y = R.Top;
    } else if (C1 & rcRight) {
      P1.Y = Interpolate(P1.Y, DY, int64_t{R.Right} - P1.X, DX);
      P1.X = R.Right;
    } else {
      P1.X = Interpolate(P1.X, DX, int64_t{R.Bottom} - P1.Y, DY);
      P1.Y = R.Bottom;
    }
    C1 = OutCode(Clipped.P1, R);
    C2 = OutCode(Clipped.P2, R);
    if ((C1 | C2) == 0) return true;
  }
  return false; // unreachable by the argument above
}
