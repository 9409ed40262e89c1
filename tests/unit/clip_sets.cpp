/*
 * Builds the two fixed case sets for the clipping checks: a random set and a grid of extreme
 * figures. The generator has a fixed seed, so every call with the same Count returns the same
 * cases.
 */
#include "tests/unit/clip_sets.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

namespace {

// Draws in 64 bits so that bounds such as L + Span fit. Callers keep Low and High within int32, so
// narrowing the result keeps its value.
int32_t Uniform(std::mt19937_64 &Rng, int64_t Low, int64_t High) {
  return static_cast<int32_t>(std::uniform_int_distribution<int64_t>(Low, High)(Rng));
}

TRect RandomRect(std::mt19937_64 &Rng, int64_t Span) {
  const int32_t L = Uniform(Rng, -Span, Span), T = Uniform(Rng, -Span, Span);
  // Right and Bottom are drawn from L and T upward, capped at INT32_MAX, so these rectangles are
  // never inverted.
  return {L, T, Uniform(Rng, L, std::min<int64_t>(INT32_MAX, L + Span)),
          Uniform(Rng, T, std::min<int64_t>(INT32_MAX, T + Span))};
}

} // namespace

std::vector<TClipCase> RandomClipCases(int Count) {
  std::mt19937_64 Rng(7);
  const auto Any = [&] { return Uniform(Rng, INT32_MIN, INT32_MAX); };
  std::vector<TClipCase> Cases;
  Cases.reserve(Count);
  for (int I = 0; I < Count; ++I) {
    // Span cycles through 2^0 to 2^31; for example, I = 33 gives 2.
    const int64_t Span = int64_t{1} << (I % 32);
    // Two cases in three, those where I % 3 is non-zero, use the visible area.
    const TRect R = I % 3 ? VisibleArea : RandomRect(Rng, Span);
    TSegment S;
    if (I % 4 == 0)
      S = {{Any(), Any()}, {Any(), Any()}};
    else
      S = {{Uniform(Rng, -Span, Span), Any()}, {Any(), Uniform(Rng, -Span, Span)}};
    Cases.push_back({S, R});
  }
  return Cases;
}

std::vector<TClipCase> ExtremeClipCases() {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  const int32_t Figures[] = {Min, Min + 1, -1, 0, 49, 50, 351, 352, 519, 520, Max - 1, Max};
  const TRect Rects[] = {VisibleArea, {Min, Min, Max, Max}, {0, 0, 0, 0}, {8, 0, 2, 10}};
  std::vector<TClipCase> Cases;
  // Four rectangles times 12^4 end combinations give 82944 cases.
  for (const TRect &R : Rects)
    for (const int32_t X1 : Figures)
      for (const int32_t Y1 : Figures)
        for (const int32_t X2 : Figures)
          for (const int32_t Y2 : Figures) Cases.push_back({{{X1, Y1}, {X2, Y2}}, R});
  return Cases;
}
