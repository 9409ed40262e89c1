/*
 * Fits a layout into a narrower width in three steps. First the picture shrinks, by at most its
 * width over FitPictureShrinkDivisor and keeping its aspect, and the controls right of it move
 * left by the same amount. Then controls still past the right margin move to the left margin and
 * narrow, growing taller if their text wraps. Last, each control moves to just below the earlier
 * controls it now shares columns with.
 */
#include "platform/layout_fit.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

int WidthOf(const TRect &R) {
  return R.Right - R.Left;
}
int HeightOf(const TRect &R) {
  return R.Bottom - R.Top;
}

// The smallest Left of all controls, at least 0, and 0 for no controls: lefts 8 and 12 give 8.
int Margin(const std::vector<TFitControl> &Controls) {
  int M = Controls.empty() ? 0 : Controls.front().Bounds.Left;
  for (const TFitControl &C : Controls) M = std::min(M, C.Bounds.Left);
  return std::max(0, M);
}

// The picture and the controls wholly right of it, which move with its right edge.
bool FollowsPicture(const TFitControl &C, const TRect &Picture) {
  return C.Bounds.Left >= Picture.Right;
}

int BlockRight(const std::vector<TFitControl> &Controls, const TRect &Picture) {
  int Right = Picture.Right;
  for (const TFitControl &C : Controls)
    if (FollowsPicture(C, Picture)) Right = std::max(Right, C.Bounds.Right);
  return Right;
}

bool ShareColumns(const TRect &A, const TRect &B) {
  return A.Left < B.Right && B.Left < A.Right;
}

} // namespace

int NarrowestFitWidth(const std::vector<TFitControl> &Controls, size_t Picture) {
  const TRect &P = Controls.at(Picture).Bounds;
  // The block's right edge plus a margin, less the most the picture may give up; any width below
  // this still overflows after the full shrink.
  return BlockRight(Controls, P) + Margin(Controls) - WidthOf(P) / FitPictureShrinkDivisor;
}

std::vector<TFitted> FitLayout(const std::vector<TFitControl> &Controls, size_t Picture, int Width,
                               int LineHeight) {
  std::vector<TFitted> Out;
  Out.reserve(Controls.size());
  for (const TFitControl &C : Controls) Out.push_back({C.Bounds, false});
  const TRect P = Controls.at(Picture).Bounds;
  const int M = Margin(Controls);
  int LayoutRight = 0;
  for (const TFitControl &C : Controls) LayoutRight = std::max(LayoutRight, C.Bounds.Right);
  // When the widest right edge plus a margin fits, the bounds are returned unchanged, with nothing
  // wrapped.
  if (Width >= LayoutRight + M) return Out;

  // The picture gives up width, and what stands right of it follows.
  const int Shift =
      std::clamp(BlockRight(Controls, P) + M - Width, 0, WidthOf(P) / FitPictureShrinkDivisor);
  // Shift is how far the picture's block, plus a margin, passes Width, clamped to the picture's
  // allowed give: block right 500, margin 8 and Width 450 give 58.
  for (size_t I = 0; I < Controls.size(); ++I)
    if (I != Picture && FollowsPicture(Controls[I], P)) {
      Out[I].Bounds.Left -= Shift;
      Out[I].Bounds.Right -= Shift;
    }
  const int NewWidth = WidthOf(P) - Shift;
  // The height is scaled by the new width and rounded to nearest, in 64 bits so the product cannot
  // overflow. 300x200 narrowed to 242 gives (96800 + 300) / 600 = 161.
  const auto NewHeight = static_cast<int>((int64_t{HeightOf(P)} * NewWidth * 2 + WidthOf(P)) /
                                          (int64_t{WidthOf(P)} * 2));
  Out[Picture].Bounds = {P.Left, P.Top, P.Left + NewWidth, P.Top + NewHeight};

  // What still sticks out goes to the margin, narrowed; its text wraps onto more lines.
  const int Limit = Width - M, Widest = std::max(1, Width - 2 * M);
  // Limit keeps a right margin, and Widest keeps both margins, at least 1 pixel.
  const int Line = std::max(1, LineHeight);
  for (size_t I = 0; I < Controls.size(); ++I) {
    TRect &B = Out[I].Bounds;
    // The picture and its followers were handled by the shift, and a control ending within Limit
    // stays put.
    if (I == Picture || FollowsPicture(Controls[I], P) || B.Right <= Limit) continue;
    const int Was = WidthOf(B), Now = std::min(Was, Widest), Tall = HeightOf(B);
    B.Left = M;
    B.Right = M + Now;
    if (!Controls[I].Wraps || Now >= Was) continue;
    Out[I].Wrapped = true;
    const int64_t Extra = int64_t{Tall} * (Was - Now);
    const int64_t Lines = (Extra + int64_t{Now} * Line - 1) / (int64_t{Now} * Line);
    B.Bottom += static_cast<int>(Lines * Line);
    int64_t Wrapped = 0;
    // The second estimate allows 10% more for each recorded line, at least one row each: W 200 and
    // Now 150 give 3699 / 1500 = 2 rows. The larger bottom of the two wins.
    for (const int W : Controls[I].LineWidths)
      Wrapped += std::max<int64_t>(1, (int64_t{W} * 11 + 10 * Now - 1) / (10 * int64_t{Now}));
    B.Bottom = std::max<int64_t>(B.Bottom, B.Top + Wrapped * Line);
  }

  // Each control just below what it now shares columns with, in the layout's reading order.
  std::vector<size_t> Order(Controls.size());
  std::iota(Order.begin(), Order.end(), size_t{0});
  // The reading order uses the original bounds: top, then left. The stable sort keeps the layout's
  // order on exact ties.
  std::stable_sort(Order.begin(), Order.end(), [&Controls](size_t A, size_t B) {
    const TRect &RA = Controls[A].Bounds, &RB = Controls[B].Bounds;
    return RA.Top != RB.Top ? RA.Top < RB.Top : RA.Left < RB.Left;
  });
  for (size_t K = 0; K < Order.size(); ++K) {
    const size_t I = Order[K];
    TRect &B = Out[I].Bounds;
    bool Below = false;
    int Top = 0;
    for (size_t J = 0; J < K; ++J) {
      const size_t Q = Order[J];
      if (!ShareColumns(Out[Q].Bounds, B)) continue;
      // The original gap is kept when it lies from 0 to the margin; otherwise the margin is used,
      // so a gap of 20 with margin 8 becomes 8.
      const int Gap = Controls[I].Bounds.Top - Controls[Q].Bounds.Bottom;
      const int Want = Out[Q].Bounds.Bottom + (Gap >= 0 && Gap <= M ? Gap : M);
      // Below the lowest of all earlier controls sharing columns.
      Top = Below ? std::max(Top, Want) : Want;
      Below = true;
    }
    if (!Below) continue;
    // Moves the control and keeps its height. This can raise it as well, since the top is rebuilt
    // from the earlier controls' new bottoms.
    B.Bottom += Top - B.Top;
    B.Top = Top;
  }
  return Out;
}
