#include "geometry/clipping.h"
#include "geometry/wide_int.h"

#include <cstdint>

namespace {

// Screen-sized figures: within +-2^14 every difference fits 15 bits and every product 30, so
// the rule's own 32-bit arithmetic is exact and needs no checks.
struct TScreenMath {
  using Int = int32_t;
  static int32_t Moved(int32_t From, int32_t Delta, int32_t Offset, int32_t Divisor) {
    return From + Delta * Offset / Divisor;
  }
};

// Any int32 figures: differences in 64 bits, and the product exactly, in 128 bits where 64 do
// not hold it. It equals the 32-bit product wherever that does not overflow. The result lies
// between From and From + Delta (|Offset| <= |Divisor|), so it fits 32 bits.
struct TExactMath {
  using Int = int64_t;
  static int32_t Moved(int64_t From, int64_t Delta, int64_t Offset, int64_t Divisor) {
    int64_t Product = 0;
    if (!__builtin_mul_overflow(Delta, Offset, &Product))
      return static_cast<int32_t>(From + Product / Divisor);
    return static_cast<int32_t>(
        From + static_cast<int64_t>(static_cast<Int128>(Delta) * Offset / Divisor));
  }
};

bool Fits14(int32_t V) {
  return V >= -(1 << 14) && V <= (1 << 14);
}

template <class Math>
bool Passes(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2) {
  using Int = typename Math::Int;
  const int32_t Edges[4] = {R.Left, R.Top, R.Right, R.Bottom}; // the edge of bit 1 << K
  TPoint A = Clipped.P1, B = Clipped.P2;

  // Every move puts P1 on an edge line, and each new coordinate lies between the two current
  // ends, so the ends' bounding box only shrinks: once an end was moved onto an edge, neither
  // end can lie beyond that edge again and it is never chosen twice. Hence at most four moves;
  // the bound on the passes only makes that argument's failure impossible to turn into a hang.
  for (int Pass = 0; Pass < 4; ++Pass) {
    if ((C1 & C2) != 0) return false;
    // Which end is outside, and which edge comes first, are as unpredictable as the segments
    // are: both choices are made with masks rather than branches.
    // The outside end becomes P1; the exchange is not undone.
    const int32_t Exchange = -static_cast<int32_t>(C1 == 0);
    const int32_t SX = (A.X ^ B.X) & Exchange, SY = (A.Y ^ B.Y) & Exchange;
    A.X ^= SX, B.X ^= SX, A.Y ^= SY, B.Y ^= SY;
    const auto SC = static_cast<TRegionCode>((C1 ^ C2) & Exchange);
    C1 ^= SC, C2 ^= SC;
    // The first edge, in the order of the bits 1, 2, 4, 8, that P1 lies beyond: Left and Right
    // fix X, Top and Bottom fix Y. P1 lies strictly beyond it and P2 does not, so the divisor
    // is not zero.
    const int Edge = __builtin_ctz(C1);
    const int32_t E = Edges[Edge];
    const int32_t FixX = -static_cast<int32_t>((Edge & 1) == 0);
    const int32_t AFixed = (A.X & FixX) | (A.Y & ~FixX), BFixed = (B.X & FixX) | (B.Y & ~FixX);
    const int32_t AFree = (A.Y & FixX) | (A.X & ~FixX), BFree = (B.Y & FixX) | (B.X & ~FixX);
    const int32_t Moved =
        Math::Moved(AFree, Int{BFree} - AFree, Int{E} - AFixed, Int{BFixed} - AFixed);
    A.X = (E & FixX) | (Moved & ~FixX);
    A.Y = (Moved & FixX) | (E & ~FixX);
    C1 = OutCode(A, R); // P2 did not move: its code stands
    if ((C1 | C2) == 0) {
      Clipped = {A, B};
      return true;
    }
  }
  return false; // unreachable by the argument above
}

} // namespace

bool ClipSegmentPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2) {
  if (Fits14(Clipped.P1.X) && Fits14(Clipped.P1.Y) && Fits14(Clipped.P2.X) &&
      Fits14(Clipped.P2.Y) && Fits14(R.Left) && Fits14(R.Top) && Fits14(R.Right) &&
      Fits14(R.Bottom)) [[likely]]
    return Passes<TScreenMath>(Clipped, R, C1, C2);
  return Passes<TExactMath>(Clipped, R, C1, C2);
}
