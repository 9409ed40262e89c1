// Clippers with the faults students' versions typically have, for naming the fault behind a
// wrong answer. One loop runs them all; each fault is a step rule, an edge order, an area or a
// way of handling the ends, so that a variant differs from ClipSegment only where its fault is.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The new free coordinate of a step: From moved toward To by the share of the way from
// FixedFrom to the edge line Edge, over FixedTo - FixedFrom.
using TStepRule = int32_t (*)(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo,
                              int32_t Edge);

// What happens to the ends when P1 is inside.
enum class TEndRule : uint8_t {
  Exchanged, // as ClipSegment: exchanged, and left so
  InPlace,   // not exchanged: P2 is moved where it stands
  Undone,    // exchanged, and put back in Source's order at the end
};

struct TClipRules {
  TStepRule Step;
  std::array<TEdge, 4> Order{TEdge::Left, TEdge::Top, TEdge::Right, TEdge::Bottom};
  TEndRule Ends = TEndRule::Exchanged;
  bool OpenEdges = false; // the area one column and one row smaller: Right and Bottom outside
};

// A faulty rule can move an end away from the other, so a variant may need more passes than
// ClipSegment's four; as many as a student's unbounded loop would take, within reason.
inline constexpr int MaxVariantPasses = 16;

// What a variant clips against: Area, one column and one row less with open edges.
TRect VariantArea(const TRect &Area, const TClipRules &Rules);
// The first edge of Order that code C names (the last of Order when it names none).
TEdge FirstEdgeIn(const std::array<TEdge, 4> &Order, TRegionCode C);
// Moves End onto Edge's line of R toward Other, by Step.
void MoveOnto(TPoint &End, const TPoint &Other, TEdge Edge, const TRect &R, TStepRule Step);

// ClipSegment's rule, 32-bit product with truncating division (exact where that fits).
int32_t TruncatedStep(int32_t From, int32_t To, int32_t FixedFrom, int32_t FixedTo, int32_t Edge);

// ClipSegment's passes under Rules; with TruncatedStep and the defaults it answers as
// ClipSegment does.
bool ClipWithRules(const TSegment &Source, TSegment &Clipped, const TRect &Area,
                   const TClipRules &Rules);

// A known fault: its name, as course scripts rely on it, and the variants that have it (the
// edge order has one for each other order of the four edges).
struct TFault {
  const char *Name;
  std::vector<TClipRules> Variants;
};

// The faults in a fixed order: floor-division, rounding, floating-point, no-exchange,
// exchange-undone, edge-order, open-edges, divide-first, overflow.
const std::vector<TFault> &KnownFaults();

// What a clipper with the fault Name does, in English, marked for the catalog: Tr gives it in
// the user's language ("rounds the quotient down instead of toward zero"). Null for a name
// that is none of KnownFaults'. The names themselves are never translated.
const char *FaultSentence(std::string_view Name);

// A clipper's answer: not visible, or the ends in the order it left them.
struct TAnswer {
  bool Visible = false;
  TSegment Clipped;
  friend bool operator==(const TAnswer &A, const TAnswer &B) {
    return A.Visible == B.Visible && (!A.Visible || A.Clipped == B.Clipped);
  }
};

TAnswer ReferenceAnswer(const TSegment &Source, const TRect &R);
TAnswer AnswerWithRules(const TSegment &Source, const TRect &R, const TClipRules &Rules);

// The names of the faults one of whose variants gives exactly Got for Source.
std::vector<std::string> FaultsGiving(const TSegment &Source, const TRect &R, const TAnswer &Got);
