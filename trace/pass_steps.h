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

// The method's actions, one a step: the ends' codes, the first test, and for each pass the
// exchange (when there is one), the move and P1's new code, then the verdict.
enum class TPassStepKind : uint8_t { Codes, Test, Exchange, Move, Recompute, Verdict };

struct TPassStep {
  TPassStepKind Kind = TPassStepKind::Codes;
  // The lines of the outline to mark: Outline and the OutlineCount - 1 after it (the first test
  // of a segment that needs passes asks both of its questions).
  TOutlineLine Outline = TOutlineLine::Codes;
  int OutlineCount = 1;
  // The ends the step shows with their codes: the source's (Codes, Test), P1 and P2 as they
  // stand at the pass (Exchange: after it; Move and Recompute: before the move), or the ends
  // as the passes left them (Verdict).
  TPoint P1, P2;
  TRegionCode C1 = 0, C2 = 0;
  // Exchange, Move and Recompute: the pass's index in TPassSteps::Passes; else none.
  int Pass = -1;
  // Verdict only. Clipped is what the blue line is drawn from and to.
  bool Visible = false;
  TSegment Clipped;
  TRegionCode SharedCode = 0; // C1 & C2 when rejected; 0 also when the passes ran out
  // The step's lines of cliptrace's trace (TraceBlocks): in order, the steps' texts are the
  // whole trace.
  std::string Text;
};

struct TPassSteps {
  TSegment Source;
  TRect Rect;
  std::vector<TClipPass> Passes; // as ClipSegment ran them
  // Per pass: where the line through P1 and P2, as they stand at that pass, meets the edge's
  // line; on the edge's axis it is the edge itself. The pixel truncation chose, the pass's
  // Moved, differs from it by less than one pixel, and only along the free axis.
  std::vector<TExactPoint> Crossings;
  std::vector<TPassStep> List;

  // The pass a step's move belongs to (Exchange, Move, Recompute), or null.
  const TClipPass *PassOf(const TPassStep &Step) const {
    return Step.Pass < 0 ? nullptr : &Passes.at(static_cast<size_t>(Step.Pass));
  }
};

TPassSteps PassSteps(const TClipTrace &Trace);

// "1001": a code's four bits, bit 8 first, as cliptrace writes them.
std::string CodeBits(TRegionCode Code);
