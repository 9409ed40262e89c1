// One segment's clipping as steps a student follows one at a time: the segment with both ends
// and their codes, then one step per pass, then the verdict. Plain C++, no toolkit: the
// desktop and the page show the same steps with the same figures.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"
#include "geometry/wide_int.h"
#include "trace/clip_trace.h"
#include "trace/translation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The outline of the method, one line per idea, in the order a pass meets them.
enum class TOutlineLine : uint8_t { Codes, Accept, Reject, Exchange, Move, Recompute };

// In English; OutlineLineText gives a line in the user's language.
inline constexpr std::array<const char *, 6> OutlineText{
    TrMark("Give each end its region code: bit 1 left, 2 top, 4 right, 8 bottom"),
    TrMark("If both codes are 0000, the segment is visible: stop"),
    TrMark("If the codes share a bit, both ends lie beyond one edge: not visible, stop"),
    TrMark("If P1 is inside, exchange P1 and P2 with their codes"),
    TrMark("Move P1 onto the first edge its code names, in the order of the bits 1, 2, 4, 8"),
    TrMark("Recompute P1's code and begin the next pass"),
};

inline const char *OutlineLineText(TOutlineLine Line) {
  return Tr(OutlineText.at(static_cast<size_t>(Line)));
}

// An exact figure Num / Den, kept in lowest terms with Den > 0, so equal values compare equal.
// Value() is for display only; the picture's decisions use Num and Den.
struct TFraction {
  Int128 Num = 0;
  int64_t Den = 1;
  double Value() const { return static_cast<double>(Num) / static_cast<double>(Den); }
  friend bool operator==(const TFraction &, const TFraction &) = default;
};

// Num / Den in lowest terms with a positive denominator. Den must not be 0.
TFraction MakeFraction(Int128 Num, int64_t Den);

struct TExactPoint {
  TFraction X, Y;
};

// True for the edges whose line fixes X (left and right); top and bottom fix Y.
inline bool FixesX(TEdge Edge) {
  return Edge == TEdge::Left || Edge == TEdge::Right;
}

// What one pass did, with the figures its picture needs.
struct TPassFigures {
  int Number = 0;         // 1 for the first pass
  bool Exchanged = false; // the ends were exchanged at the start of this pass
  TPoint P1, P2;          // after any exchange, before the move
  TRegionCode C1 = 0, C2 = 0;
  TEdge Edge = TEdge::Left;
  int32_t EdgeValue = 0; // the edge's line: x = EdgeValue for left and right, y = for the others
  // Where the line through P1 and P2, as they stand at this pass, meets the edge's line. On
  // the edge's axis it is EdgeValue itself.
  TExactPoint Crossing;
  // P1 after the move: the pixel that truncating the quotient toward zero chose. It differs
  // from Crossing by less than one pixel, and only along the free axis.
  TPoint Moved;
  TRegionCode MovedCode = 0;
};

enum class TPassStepKind : uint8_t { Segment, Pass, Verdict };

struct TPassStep {
  TPassStepKind Kind = TPassStepKind::Segment;
  TOutlineLine Outline = TOutlineLine::Codes; // the line of the outline to highlight
  // The ends the step shows with their codes: the source's (Segment), P1 and P2 before the
  // move (Pass), or the ends as the passes left them (Verdict).
  TPoint P1, P2;
  TRegionCode C1 = 0, C2 = 0;
  TPassFigures Pass; // Kind == Pass only
  // Kind == Verdict only. Clipped is what the blue line is drawn from and to.
  bool Visible = false;
  TSegment Clipped;
  TRegionCode SharedCode = 0; // C1 & C2 when rejected; 0 also when the passes ran out
};

struct TPassSteps {
  TSegment Source;
  TRect Rect;
  std::vector<TPassStep> Steps; // always Trace.Passes.size() + 2 of them
};

TPassSteps PassSteps(const TClipTrace &Trace);

// "1001": a code's four bits, bit 8 first, as cliptrace writes them.
std::string CodeBits(TRegionCode Code);
