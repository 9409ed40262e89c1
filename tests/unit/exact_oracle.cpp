/*
 * Provides two references for the clipping tests, each computed by a different method.
 * SegmentMeetsBox narrows the parameter range [0, 1] one side at a time, Liang-Barsky style, using
 * exact 128-bit fractions. ReferenceClip repeats the outcode recurrence, driven by the Edges table
 * with long double arithmetic that truncates toward zero. Code and ReferenceClip read the same
 * table, so the bits and the sides they test cannot disagree.
 */
#include "tests/unit/exact_oracle.h"
#include "geometry/wide_int.h"

#include <cmath>
#include <utility>

namespace {

// t = Num / Den with Den > 0, compared exactly by cross multiplication.
struct Fraction {
  Int128 Num;
  Int128 Den;
};
// Cross multiplication preserves the order only because both denominators are positive.
bool Less(const Fraction &A, const Fraction &B) {
  return A.Num * B.Den < B.Num * A.Den;
}

} // namespace

bool SegmentMeetsBox(const TSegment &S, int64_t L, int64_t T, int64_t R, int64_t B) {
  if (L > R || T > B) return false;
  const Int128 DX = int64_t{S.P2.X} - S.P1.X, DY = int64_t{S.P2.Y} - S.P1.Y;
  // Each side as P * t <= Q for the point P1 + t * (P2 - P1), t in [0, 1].
  const Int128 P[4] = {-DX, DX, -DY, DY};
  const Int128 Q[4] = {S.P1.X - Int128{L}, Int128{R} - S.P1.X, S.P1.Y - Int128{T},
                       Int128{B} - S.P1.Y};
  Fraction Low{0, 1}, High{1, 1};
  for (int I = 0; I < 4; ++I) {
    if (P[I] == 0) {
      if (Q[I] < 0) return false; // parallel and outside
      continue;
    }
    // The signs are flipped so that the denominator is positive, as Less requires.
    Fraction F = P[I] > 0 ? Fraction{Q[I], P[I]} : Fraction{-Q[I], -P[I]};
    if (P[I] < 0) {
      if (Less(Low, F)) Low = F; // entering
    } else if (Less(F, High)) {
      High = F; // leaving
    }
  }
  // Equal bounds mean the segment touches the box at one point, and that counts as meeting.
  return !Less(High, Low);
}

namespace {

struct Edge {
  int Bit;
  bool Vertical; // an edge of constant X
  int32_t TRect::*Value;
  // Left and Top count as beyond below their value, Right and Bottom above it, so the edges
  // themselves are inside.
  bool Beyond(const TPoint &P, const TRect &R) const {
    const int32_t C = Vertical ? P.X : P.Y;
    return (Bit == 1 || Bit == 2) ? C < R.*Value : C > R.*Value;
  }
};

constexpr Edge Edges[4] = {{1, true, &TRect::Left},
                           {2, false, &TRect::Top},
                           {4, true, &TRect::Right},
                           {8, false, &TRect::Bottom}};

int Code(const TPoint &P, const TRect &R) {
  int C = 0;
  for (const Edge &E : Edges) C |= E.Beyond(P, R) ? E.Bit : 0;
  return C;
}

} // namespace

bool ReferenceClip(const TSegment &Source, TSegment &Clipped, const TRect &R) {
  TPoint A = Source.P1, B = Source.P2;
  for (;;) {
    const int CA = Code(A, R), CB = Code(B, R);
    if ((CA | CB) == 0) break;
    if ((CA & CB) != 0) return false;
    // The end that moves must be outside. If A is inside, B is not, so the two are exchanged and
    // stay exchanged in the result.
    if (CA == 0) std::swap(A, B);
    const int CMoved = Code(A, R);
    // Each pass moves A across only its lowest set bit, in the order left, top, right, bottom; the
    // next pass recomputes both codes.
    for (const Edge &E : Edges) {
      if ((CMoved & E.Bit) == 0) continue;
      const long double Edge = R.*E.Value;
      const long double Along = E.Vertical ? A.X : A.Y, AlongB = E.Vertical ? B.X : B.Y;
      const long double Across = E.Vertical ? A.Y : A.X, AcrossB = E.Vertical ? B.Y : B.X;
      // trunc rounds toward zero as integer division does; for example, -4.5 becomes -4, not -5.
      const long double Moved =
          Across + std::trunc((AcrossB - Across) * (Edge - Along) / (AlongB - Along));
      (E.Vertical ? A.Y : A.X) = static_cast<int32_t>(Moved);
      (E.Vertical ? A.X : A.Y) = R.*E.Value;
      break;
    }
  }
  Clipped = {A, B};
  return true;
}
