/*
 * Clips a segment in up to four branch-free passes. TunedPasses picks 32-bit arithmetic when every
 * coordinate and edge fits Fits14, else 64-bit with a 128-bit fallback. Each pass moves the
 * outside end onto the edge named by its code's lowest set bit.
 */
#include "bench/tuned_clip.h"
#include "geometry/wide_int.h"

#include <cstdint>

namespace {

// Within +-2^14 every difference fits 15 bits and every product 30.
struct TScreenMath {
  using Int = int32_t;
  static int32_t Moved(int32_t From, int32_t Delta, int32_t Offset, int32_t Divisor) {
    return From + Delta * Offset / Divisor;
  }
};

struct TExactMath {
  using Int = int64_t;
  static int32_t Moved(int64_t From, int64_t Delta, int64_t Offset, int64_t Divisor) {
    int64_t Product = 0;
    // When Delta times Offset overflows 64 bits, the product is formed in Int128 before dividing,
    // keeping the quotient exact.
    if (!__builtin_mul_overflow(Delta, Offset, &Product))
      return static_cast<int32_t>(From + Product / Divisor);
    return static_cast<int32_t>(
        From + static_cast<int64_t>(static_cast<Int128>(Delta) * Offset / Divisor));
  }
};

bool Fits14(int32_t V) {
  return V >= -(1 << 14) && V <= (1 << 14);
}

template <class Math> bool Passes(TSegment &Clipped, const TRect &R, TTunedCode C1, TTunedCode C2) {
  using Int = typename Math::Int;
  const int32_t Edges[4] = {R.Left, R.Top, R.Right, R.Bottom};
  TPoint A = Clipped.P1, B = Clipped.P2;
  for (int Pass = 0; Pass < 4; ++Pass) {
    if ((C1 & C2) != 0) return false;
    // Exchange is all ones only when A is inside; the XORs then swap A with B and C1 with C2, and
    // otherwise change nothing.
    const int32_t Exchange = -static_cast<int32_t>(C1 == 0);
    const int32_t SX = (A.X ^ B.X) & Exchange, SY = (A.Y ^ B.Y) & Exchange;
    A.X ^= SX, B.X ^= SX, A.Y ^= SY, B.Y ^= SY;
    const auto SC = static_cast<TTunedCode>((C1 ^ C2) & Exchange);
    C1 ^= SC, C2 ^= SC;
    // Bits 0 to 3 of a LaneOutCode are left, top, right and bottom, the order of Edges.
    const int Edge = __builtin_ctz(C1);
    const int32_t E = Edges[Edge];
    const int32_t FixX = -static_cast<int32_t>((Edge & 1) == 0);
    const int32_t AFixed = (A.X & FixX) | (A.Y & ~FixX), BFixed = (B.X & FixX) | (B.Y & ~FixX);
    const int32_t AFree = (A.Y & FixX) | (A.X & ~FixX), BFree = (B.Y & FixX) | (B.X & ~FixX);
    // For the left edge 50, with A (20, 100) and B (120, 200): Moved = 100 + 100 * 30 / 100 = 130,
    // so A becomes (50, 130).
    const int32_t Moved =
        Math::Moved(AFree, Int{BFree} - AFree, Int{E} - AFixed, Int{BFixed} - AFixed);
    A.X = (E & FixX) | (Moved & ~FixX);
    A.Y = (Moved & FixX) | (E & ~FixX);
    C1 = LaneOutCode(A, R);
    if ((C1 | C2) == 0) {
      Clipped = {A, B};
      return true;
    }
  }
  return false;
}

} // namespace

// A single end or edge beyond the bound sends the whole segment to exact arithmetic.
bool TunedPasses(TSegment &Clipped, const TRect &R, TTunedCode C1, TTunedCode C2) {
  if (Fits14(Clipped.P1.X) && Fits14(Clipped.P1.Y) && Fits14(Clipped.P2.X) &&
      Fits14(Clipped.P2.Y) && Fits14(R.Left) && Fits14(R.Top) && Fits14(R.Right) &&
      Fits14(R.Bottom)) [[likely]]
    return Passes<TScreenMath>(Clipped, R, C1, C2);
  return Passes<TExactMath>(Clipped, R, C1, C2);
}
