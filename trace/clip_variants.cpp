/*
 * Models known wrong ways of clipping a segment, so that a wrong answer can be traced back to
 * them. Each fault is a list of TClipRules variants, which combine a step rule for moving an end
 * onto an edge, an edge order, an end-handling rule and whether the right and bottom edges are
 * open. ClipWithRules runs the endpoint-code loop under one set of rules, and AnswerWithRules
 * wraps its result as a TAnswer. FaultsGiving tries every variant of KnownFaults against a given
 * answer, while ReferenceAnswer uses ClipSegment itself.
 */
#include "trace/clip_variants.h"

#include "trace/translation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Keeps the low 32 bits as two's complement, so 2^31 becomes INT32_MIN.
int32_t Wrap32(Int128 V) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(V)));
}

// The step rounds down instead of toward zero.
int32_t FloorStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge) {
  const TMoveFigures F = MoveFigures(From, To, FixedFrom, FixedTo, Edge);
  // The reference quotient truncates toward zero. That is one above the floor exactly when there
  // is a remainder and the signs differ: Product -7 over Divisor 2 truncates to -3, and Below
  // makes it -4.
  const bool Below = F.Product % F.Divisor != 0 && (F.Product < 0) != (F.Divisor < 0);
  return static_cast<int32_t>(From + F.Quotient - (Below ? 1 : 0));
}

// The step rounds to the nearest whole pixel, halves away from zero, as round() does.
int32_t RoundStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge) {
  const TMoveFigures F = MoveFigures(From, To, FixedFrom, FixedTo, Edge);
  const Int128 P = F.Product < 0 ? -F.Product : F.Product;
  const Int128 D = F.Divisor < 0 ? -F.Divisor : F.Divisor;
  // On magnitudes, (2P + D) / (2D) is P/D plus one half, rounded down. P 7 and D 2 give 16 / 4 = 4
  // for 3.5; P 5 and D 4 give 14 / 8 = 1 for 1.25. The sign is applied afterwards, so halves go
  // away from zero.
  const Int128 Nearest = (2 * P + D) / (2 * D);
  const bool Negative = (F.Product < 0) != (F.Divisor < 0);
  return static_cast<int32_t>(From + (Negative ? -Nearest : Nearest));
}

// x = x1 + (x2 - x1) * (e - y1) / (double)(y2 - y1): the whole coordinate in double, truncated
// only when stored, so a negative fraction moves the result one pixel down from the rule's.
int32_t FloatStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge) {
  const TMoveFigures F = MoveFigures(From, To, FixedFrom, FixedTo, Edge);
  // From 10, Product -3 and Divisor 2 give 8.5, stored as 8, where the truncated quotient -1 gives
  // 9.
  const double V = From + static_cast<double>(F.Product) / static_cast<double>(F.Divisor);
  // Stored in an int32; what lies beyond is undefined in C, so clamp rather than guess.
  const double Low = std::numeric_limits<int32_t>::min(),
               High = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(std::clamp(V, Low, High)));
}

// The slope truncated first: From + (Delta / Divisor) * Offset, stored in 32 bits.
int32_t DivideFirstStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo,
                        int32_t Edge) {
  const TMoveFigures F = MoveFigures(From, To, FixedFrom, FixedTo, Edge);
  // Delta 3 over Divisor 4 truncates to 0, so the end stays at From whatever the offset is.
  return Wrap32(From + Int128{F.Delta / F.Divisor} * F.Offset);
}

// Every step in wrapping 32-bit arithmetic, the product included.
int32_t OverflowStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge) {
  // Unsigned arithmetic wraps in a defined way: Delta 70000 times Offset 70000 is 4,900,000,000,
  // which is stored as 605,032,704.
  const uint32_t Delta = static_cast<uint32_t>(To) - static_cast<uint32_t>(From);
  const uint32_t Offset = static_cast<uint32_t>(Edge) - static_cast<uint32_t>(FixedFrom);
  const auto Divisor =
      static_cast<int32_t>(static_cast<uint32_t>(FixedTo) - static_cast<uint32_t>(FixedFrom));
  const auto Product = static_cast<int32_t>(Delta * Offset);
  // The one quotient that overflows, INT32_MIN / -1, wraps as the rest do rather than trapping.
  const int32_t Quotient = Divisor == -1 ? Wrap32(-Int128{Product}) : Product / Divisor;
  return static_cast<int32_t>(static_cast<uint32_t>(From) + static_cast<uint32_t>(Quotient));
}

TClipRules Rules(TStepRule Step) {
  TClipRules R;
  R.Step = Step;
  return R;
}

} // namespace

TRect VariantArea(const TRect &Area, const TClipRules &Rules) {
  TRect R = Area;
  // Open edges pull Right and Bottom in by one, so with the window's area, column 519 and row 351
  // fall outside. The guard keeps the decrement from wrapping below INT32_MIN.
  if (Rules.OpenEdges && R.Right > std::numeric_limits<int32_t>::min()) --R.Right;
  if (Rules.OpenEdges && R.Bottom > std::numeric_limits<int32_t>::min()) --R.Bottom;
  return R;
}

// Each edge is a bit at its enum value, and the first edge of Order present in C wins.
// ClipWithRules calls this only with a non-zero code, so the Order[3] fallback is not reached from
// there.
TEdge FirstEdgeIn(const std::array<TEdge, 4> &Order, TRegionCode C) {
  for (const TEdge E : Order)
    if (C & (1 << static_cast<int>(E))) return E;
  return Order[3];
}

// A side edge fixes X at the edge and steps Y along X; a top or bottom edge does the reverse. Step
// receives the moving coordinate, its partner's, the fixed axis of both ends and the edge.
void MoveOnto(TPoint &End, const TPoint &Other, TEdge Edge, const TRect &R, TStepRule Step) {
  const int32_t E = EdgeValue(Edge, R);
  if (Edge == TEdge::Left || Edge == TEdge::Right)
    End = {E, Step(End.Y, Other.Y, End.X, Other.X, E)};
  else
    End = {Step(End.X, Other.X, End.Y, Other.Y, E), E};
}

// The reference's own step, used by every variant whose fault lies elsewhere.
int32_t TruncatedStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge) {
  return static_cast<int32_t>(From + MoveFigures(From, To, FixedFrom, FixedTo, Edge).Quotient);
}

bool ClipWithRules(const TSegment &Source, TSegment &Clipped, const TRect &Area,
                   const TClipRules &Rules) {
  const TRect R = VariantArea(Area, Rules);
  TPoint P1 = Source.P1, P2 = Source.P2;
  TRegionCode C1 = OutCode(P1, R), C2 = OutCode(P2, R);
  bool Exchanged = false; // an odd number of exchanges so far
  bool Visible = false;
  // Makes at most MaxVariantPasses moves, and the extra iteration only tests the result. Reaching
  // the cap without an accept counts as invisible.
  for (int Pass = 0; Pass <= MaxVariantPasses; ++Pass) {
    if ((C1 | C2) == 0) {
      Visible = true;
      break;
    }
    if ((C1 & C2) != 0 || Pass == MaxVariantPasses) break;
    // Both ends outside, or P1 outside: P1 moves. Otherwise the rule says which end.
    if (C1 != 0) {
      MoveOnto(P1, P2, FirstEdgeIn(Rules.Order, C1), R, Rules.Step);
    } else if (Rules.Ends == TEndRule::InPlace) {
      MoveOnto(P2, P1, FirstEdgeIn(Rules.Order, C2), R, Rules.Step);
    } else {
      SwapPoints(P1, P2);
      SwapCodes(C1, C2);
      Exchanged = !Exchanged;
      MoveOnto(P1, P2, FirstEdgeIn(Rules.Order, C1), R, Rules.Step);
    }
    C1 = OutCode(P1, R);
    C2 = OutCode(P2, R);
  }
  // Undone reverses the net exchanges, so an odd count gives the ends back in Source's order.
  // Clipped is written even when the segment is not visible.
  if (Exchanged && Rules.Ends == TEndRule::Undone) SwapPoints(P1, P2);
  Clipped = {P1, P2};
  return Visible;
}

const std::vector<TFault> &KnownFaults() {
  // Built once, on the first call. Its names match the entries of FaultSentence.
  static const std::vector<TFault> Faults = [] {
    std::vector<TFault> F;
    F.push_back({"floor-division", {Rules(FloorStep)}});
    F.push_back({"rounding", {Rules(RoundStep)}});
    F.push_back({"floating-point", {Rules(FloatStep)}});
    TClipRules InPlace = Rules(TruncatedStep), Undone = Rules(TruncatedStep);
    InPlace.Ends = TEndRule::InPlace;
    Undone.Ends = TEndRule::Undone;
    F.push_back({"no-exchange", {InPlace}});
    F.push_back({"exchange-undone", {Undone}});
    TFault Order{"edge-order", {}};
    std::array<TEdge, 4> Edges{TEdge::Left, TEdge::Top, TEdge::Right, TEdge::Bottom};
    // next_permutation advances before the first push, so the starting order itself is never
    // added. The loop yields each later order under the enum's ordering, which is all 23 others
    // when that start is sorted.
    while (
        std::next_permutation(Edges.begin(), Edges.end(), [](TEdge A, TEdge B) { return A < B; })) {
      TClipRules Other = Rules(TruncatedStep);
      Other.Order = Edges;
      Order.Variants.push_back(Other);
    }
    F.push_back(Order);
    TClipRules Open = Rules(TruncatedStep);
    Open.OpenEdges = true;
    F.push_back({"open-edges", {Open}});
    F.push_back({"divide-first", {Rules(DivideFirstStep)}});
    F.push_back({"overflow", {Rules(OverflowStep)}});
    return F;
  }();
  return Faults;
}

const char *FaultSentence(std::string_view Name) {
  // The window's visible area is the one exercises are clipped against, so open-edges names
  // its column and row.
  static const std::pair<const char *, const char *> Sentences[] = {
      {"floor-division", TrMark("rounds the quotient down instead of toward zero")},
      {"rounding", TrMark("rounds the quotient to the nearest pixel")},
      {"floating-point",
       TrMark("computes the whole coordinate in double and truncates it when stored")},
      {"no-exchange", TrMark("moves the outside end P2 in place instead of exchanging the ends")},
      {"exchange-undone", TrMark("gives the ends back in the segment's original order")},
      {"edge-order", TrMark("takes the edges in another order than left, top, right, bottom")},
      {"open-edges", TrMark("counts column 519 and row 351 as outside")},
      {"divide-first", TrMark("truncates the slope before multiplying")},
      {"overflow", TrMark("wraps in 32-bit arithmetic, the product included")},
  };
  // Sentences are returned as marked, for the caller to translate, and nullptr is returned for a
  // name not in the table.
  for (const auto &[Fault, Sentence] : Sentences)
    if (Name == Fault) return Sentence;
  return nullptr;
}

TAnswer ReferenceAnswer(const TSegment &Source, const TRect &R) {
  TAnswer A;
  A.Visible = ClipSegment(Source, A.Clipped, R);
  return A;
}

TAnswer AnswerWithRules(const TSegment &Source, const TRect &R, const TClipRules &Rules) {
  TAnswer A;
  A.Visible = ClipWithRules(Source, A.Clipped, R, Rules);
  return A;
}

// Each fault is named at most once, on its first matching variant, and in KnownFaults order. An
// empty list means no known fault reproduces Got.
std::vector<std::string> FaultsGiving(const TSegment &Source, const TRect &R, const TAnswer &Got) {
  std::vector<std::string> Names;
  for (const TFault &F : KnownFaults())
    for (const TClipRules &V : F.Variants)
      if (AnswerWithRules(Source, R, V) == Got) {
        Names.emplace_back(F.Name);
        break;
      }
  return Names;
}
