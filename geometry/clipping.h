// Cohen-Sutherland clipping of a segment against a closed rectangle, in integers.
#pragma once

#include "geometry/types.h"
#include "geometry/wide_int.h"

#include <cstdint>

// Which sides of a rectangle a point lies beyond; 0 means inside or on the border.
using TRegionCode = uint8_t;

inline constexpr TRegionCode rcLeft = 1;   // X < Left
inline constexpr TRegionCode rcTop = 2;    // Y < Top
inline constexpr TRegionCode rcRight = 4;  // X > Right
inline constexpr TRegionCode rcBottom = 8; // Y > Bottom

// Strict comparisons: the rectangle is closed on all four sides, Right and Bottom included.
inline TRegionCode OutCode(const TPoint &P, const TRect &R) {
  const bool Left = P.X < R.Left;
  const bool Top = P.Y < R.Top;
  const bool Right = P.X > R.Right;
  const bool Bottom = P.Y > R.Bottom;
  // Each side adds its bit when the point lies beyond it. Arithmetic rather than four ifs:
  // compilers keep it free of jumps, which random ends would mispredict.
  return Left * rcLeft + Top * rcTop + Right * rcRight + Bottom * rcBottom;
}

// Code 0, tested on its own for the segments that need no clipping at all: four comparisons
// that stop at the first one that fails are quicker than two whole codes.
inline bool Inside(const TPoint &P, const TRect &R) {
  return R.Left <= P.X && P.X <= R.Right && R.Top <= P.Y && P.Y <= R.Bottom;
}

inline void SwapPoints(TPoint &A, TPoint &B) {
  const TPoint T = A;
  A = B;
  B = T;
}

inline void SwapCodes(TRegionCode &A, TRegionCode &B) {
  const TRegionCode T = A;
  A = B;
  B = T;
}

// The edges in the order of their bits.
enum class TEdge : uint8_t { Left, Top, Right, Bottom };

// The first edge, in the order of the bits 1, 2, 4, 8, that a point with code C lies beyond.
// C must not be 0.
inline TEdge FirstEdge(TRegionCode C) {
  if (C & rcLeft) return TEdge::Left;
  if (C & rcTop) return TEdge::Top;
  if (C & rcRight) return TEdge::Right;
  return TEdge::Bottom;
}

// The line of an edge: the X of Left and Right, the Y of Top and Bottom.
inline int32_t EdgeValue(TEdge Edge, const TRect &R) {
  switch (Edge) {
  case TEdge::Left:
    return R.Left;
  case TEdge::Top:
    return R.Top;
  case TEdge::Right:
    return R.Right;
  case TEdge::Bottom:
    return R.Bottom;
  }
  return R.Bottom;
}

// A move's figures: the moved coordinate is From + Delta * Offset / Divisor, where Delta and
// Divisor are P2 - P1 along the free and the fixed axis, and Offset is Edge - P1 along the fixed
// axis. Differences of int32 figures need 33 bits and their product 66.
struct TMoveFigures {
  int64_t Delta;
  int64_t Offset;
  int64_t Divisor;
  Int128 Product;
  int64_t Quotient; // Product / Divisor, truncated toward zero
};

// The figures where a product needs more than 64 bits; rare, so kept out of line.
TMoveFigures WideMoveFigures(int64_t Delta, int64_t Offset, int64_t Divisor);

// The exact step, equal to the rule's 32-bit arithmetic wherever that does not overflow.
// |Offset| <= |Divisor|, so the quotient lies between 0 and Delta and From + Quotient lies
// between the two ends: it fits 32 bits.
inline TMoveFigures MoveFigures(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo,
                                int32_t Edge) {
  const int64_t Delta = int64_t{To} - From;
  const int64_t Offset = int64_t{Edge} - FixedFrom;
  const int64_t Divisor = int64_t{FixedTo} - FixedFrom;
  // Two factors below 2^31 in size give a product below 2^62, which 64 bits hold.
  constexpr int64_t Limit = int64_t{1} << 31;
  if (Delta <= -Limit || Delta >= Limit || Offset <= -Limit || Offset >= Limit)
    return WideMoveFigures(Delta, Offset, Divisor);
  const int64_t Product = Delta * Offset;
  return {Delta, Offset, Divisor, Product, Product / Divisor};
}

// What one pass did, for an observer: the ends after any exchange and before the move, their
// codes, the edge, the figures, and where P1 landed.
struct TClipPass {
  bool Exchanged;
  TPoint P1, P2;
  TRegionCode C1, C2;
  TEdge Edge;
  int32_t From; // P1's coordinate along the free axis: Y for Left and Right, X for Top and Bottom
  TMoveFigures Figures;
  TPoint Moved;
  TRegionCode MovedCode;
};

// The observer that ClipSegment uses when none is given; its calls compile to nothing.
struct TNoClipObserver {
  void Pass(const TClipPass &) {}
  void Verdict(bool, const TSegment &) {}
};

// The passes of ClipSegment once its first check has found them needed: neither both codes 0
// nor a shared bit.
template <class TObserver>
bool ClipPasses(TSegment &Clipped, const TRect &R, TRegionCode C1, TRegionCode C2,
                TObserver &Observer) {
  TPoint P1 = Clipped.P1, P2 = Clipped.P2;
  // Every move puts P1 on an edge line, and each new coordinate lies between the two current
  // ends, so the ends' bounding box only shrinks: once an end was moved onto an edge, neither
  // end can lie beyond that edge again and it is never chosen twice. Hence at most four moves;
  // the bound on the passes only makes that argument's failure impossible to turn into a hang.
  for (int Pass = 1; Pass <= 4; ++Pass) {
    if ((C1 & C2) != 0) break;
    // The outside end becomes P1; the exchange is not undone.
    const bool Exchanged = C1 == 0;
    if (Exchanged) {
      SwapPoints(P1, P2);
      SwapCodes(C1, C2);
    }
    // P1 lies strictly beyond the edge and P2 does not, so the divisor is not zero. Left and
    // Right fix X and move Y; Top and Bottom fix Y and move X.
    const TEdge Edge = FirstEdge(C1);
    const bool FixesX = Edge == TEdge::Left || Edge == TEdge::Right;
    const int32_t E = EdgeValue(Edge, R);
    const int32_t From = FixesX ? P1.Y : P1.X, To = FixesX ? P2.Y : P2.X;
    const int32_t FixedFrom = FixesX ? P1.X : P1.Y, FixedTo = FixesX ? P2.X : P2.Y;
    const TMoveFigures F = MoveFigures(From, To, FixedFrom, FixedTo, E);
    const auto Moved = static_cast<int32_t>(From + F.Quotient);
    const TPoint Start = P1;
    P1 = FixesX ? TPoint{E, Moved} : TPoint{Moved, E};
    const TRegionCode StartCode = C1;
    C1 = OutCode(P1, R); // P2 did not move: its code stands
    Observer.Pass(TClipPass{Exchanged, Start, P2, StartCode, C2, Edge, From, F, P1, C1});
    if ((C1 | C2) == 0) {
      Clipped = {P1, P2};
      Observer.Verdict(true, Clipped);
      return true;
    }
  }
  Clipped = {P1, P2};
  Observer.Verdict(false, Clipped);
  return false;
}

// The window's passes, unobserved, are compiled once, in clipping.cpp, and called from the
// inline check below rather than copied into every caller.
extern template bool ClipPasses<TNoClipObserver>(TSegment &, const TRect &, TRegionCode,
                                                 TRegionCode, TNoClipObserver &);

// True when a part of Source counts as visible in R; Clipped then holds that part, both ends
// inside or on R, possibly in the reverse order of Source. On false Clipped is of no use.
//
// Each pass moves the outside end Clipped.P1 onto the line of the first edge (bits 1, 2, 4, 8)
// that it lies beyond; the other coordinate is P1 + dP * dEdge / dMajor with the quotient
// truncated toward zero, computed from the already rounded ends. Observer, if given, hears of
// every pass and of the verdict; the window gives none.
template <class TObserver = TNoClipObserver>
inline bool ClipSegment(const TSegment &Source, TSegment &Clipped, const TRect &R,
                        TObserver &&Observer = {}) {
  Clipped = Source;
  if (Inside(Source.P1, R) && Inside(Source.P2, R)) { // both codes would be 0
    Observer.Verdict(true, Clipped);
    return true;
  }
  const TRegionCode C1 = OutCode(Source.P1, R), C2 = OutCode(Source.P2, R);
  if ((C1 & C2) != 0) { // both ends beyond one edge
    Observer.Verdict(false, Clipped);
    return false;
  }
  return ClipPasses(Clipped, R, C1, C2, Observer);
}
