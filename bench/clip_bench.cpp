// Time per segment for ClipSegment, beside OpenCV's cv::clipLine (what a C++ user would reach
// for) and a plain copy of the input (the memory floor), over the same fixed-seed sets; and
// beside itself: observed by a counting observer, and the earlier tuned routine.
#include "bench/tuned_clip.h"
#include "geometry/clipping.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr TRect Area{50, 50, 519, 351};
constexpr size_t Count = 1 << 20;

enum class TSet { Random, Inside, Outside, Crossing };

std::vector<TSegment> MakeSet(TSet Set) {
  std::mt19937 Rng(12345 + static_cast<int>(Set));
  const auto In = [&](int Lo, int Hi) { return std::uniform_int_distribution<int>(Lo, Hi)(Rng); };
  const auto Any = [&] { return TPoint{In(-100, 669), In(-100, 501)}; };
  std::vector<TSegment> Out;
  Out.reserve(Count);
  while (Out.size() < Count) {
    TSegment S;
    switch (Set) {
    case TSet::Random:
      S = {Any(), Any()};
      break;
    case TSet::Inside:
      S = {{In(50, 519), In(50, 351)}, {In(50, 519), In(50, 351)}};
      break;
    case TSet::Outside:
      switch (In(0, 3)) { // both ends beyond one edge
      case 0:
        S = {{In(-100, 49), In(-100, 501)}, {In(-100, 49), In(-100, 501)}};
        break;
      case 1:
        S = {{In(-100, 669), In(-100, 49)}, {In(-100, 669), In(-100, 49)}};
        break;
      case 2:
        S = {{In(520, 669), In(-100, 501)}, {In(520, 669), In(-100, 501)}};
        break;
      default:
        S = {{In(-100, 669), In(352, 501)}, {In(-100, 669), In(352, 501)}};
        break;
      }
      break;
    case TSet::Crossing: {
      S = {Any(), Any()};
      const TRegionCode C1 = OutCode(S.P1, Area), C2 = OutCode(S.P2, Area);
      if ((C1 | C2) == 0 || (C1 & C2) != 0) continue; // needs at least one clipping step
      break;
    }
    }
    Out.push_back(S);
  }
  return Out;
}

const std::vector<TSegment> &SetOf(TSet Set) {
  static const std::vector<TSegment> Sets[] = {MakeSet(TSet::Random), MakeSet(TSet::Inside),
                                               MakeSet(TSet::Outside), MakeSet(TSet::Crossing)};
  return Sets[static_cast<int>(Set)];
}

void PerSegment(benchmark::State &State) {
  // Iterations x Count per second, inverted: seconds per segment, printed with its prefix
  // ("25.9ns").
  State.counters["time/segment"] =
      benchmark::Counter(static_cast<double>(Count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// Counts the passes, as the simplest observer that does something.
struct TPassCounter {
  size_t Passes = 0;
  void Pass(const TClipPass &) { ++Passes; }
  void Verdict(bool, const TSegment &) {}
};

// The contenders must give ClipSegment's answers, or their figures mean nothing.
template <class TClip> void CheckAgainstClipSegment(const std::vector<TSegment> &In, TClip Clip) {
  for (const TSegment &S : In) {
    TSegment Want, Got;
    const bool Visible = ClipSegment(S, Want, Area);
    if (Clip(S, Got) != Visible || (Visible && !(Got == Want))) {
      std::fprintf(stderr, "a contender differs from ClipSegment\n");
      std::abort();
    }
  }
}

template <class TClip> void RunClip(benchmark::State &State, TSet Set, TClip Clip) {
  const std::vector<TSegment> &In = SetOf(Set);
  std::vector<TSegment> Out(Count);
  std::vector<uint8_t> Visible(Count);
  for (auto _ : State) {
    for (size_t I = 0; I < Count; ++I) Visible[I] = Clip(In[I], Out[I]);
    benchmark::DoNotOptimize(Out.data());
    benchmark::DoNotOptimize(Visible.data());
    benchmark::ClobberMemory();
  }
  PerSegment(State);
}

void BM_ClipSegment(benchmark::State &State, TSet Set) {
  RunClip(State, Set, [](const TSegment &S, TSegment &C) { return ClipSegment(S, C, Area); });
}

void BM_TunedClip(benchmark::State &State, TSet Set) {
  const auto Clip = [](const TSegment &S, TSegment &C) { return TunedClipSegment(S, C, Area); };
  CheckAgainstClipSegment(SetOf(Set), Clip);
  RunClip(State, Set, Clip);
}

// Whether the observer costs anything when nobody gives one: a copy of the pass loop with its
// observer calls deleted, measured beside ClipSegment on the random set, was no faster (31.9
// against 29.0 ns a segment in one run, within the machine's drift over seven), so the copy
// was dropped and the readable loop with its observer kept.
void BM_ClipSegmentCounted(benchmark::State &State, TSet Set) {
  TPassCounter Counter;
  RunClip(State, Set,
          [&Counter](const TSegment &S, TSegment &C) { return ClipSegment(S, C, Area, Counter); });
  benchmark::DoNotOptimize(Counter.Passes);
  State.counters["passes/segment"] =
      static_cast<double>(Counter.Passes) / (static_cast<double>(State.iterations()) * Count);
}

void BM_CvClipLine(benchmark::State &State, TSet Set) {
  const std::vector<TSegment> &In = SetOf(Set);
  std::vector<cv::Point> Out(2 * Count);
  std::vector<uint8_t> Visible(Count);
  const cv::Rect R(50, 50, 470, 302); // the closed [50, 519] x [50, 351]
  for (auto _ : State) {
    for (size_t I = 0; I < Count; ++I) {
      cv::Point &A = Out[2 * I], &B = Out[2 * I + 1];
      A = {In[I].P1.X, In[I].P1.Y};
      B = {In[I].P2.X, In[I].P2.Y};
      Visible[I] = cv::clipLine(R, A, B);
    }
    benchmark::DoNotOptimize(Out.data());
    benchmark::DoNotOptimize(Visible.data());
    benchmark::ClobberMemory();
  }
  PerSegment(State);
}

void BM_Copy(benchmark::State &State, TSet Set) {
  const std::vector<TSegment> &In = SetOf(Set);
  std::vector<TSegment> Out(Count);
  std::vector<uint8_t> Visible(Count);
  for (auto _ : State) {
    for (size_t I = 0; I < Count; ++I) {
      Out[I] = In[I];
      Visible[I] = 1;
      benchmark::ClobberMemory(); // one element at a time, as the others do
    }
    benchmark::DoNotOptimize(Out.data());
    benchmark::DoNotOptimize(Visible.data());
  }
  PerSegment(State);
}

} // namespace

#define CLIP_SETS(Fn)                                                                              \
  BENCHMARK_CAPTURE(Fn, random, TSet::Random)->Unit(benchmark::kMillisecond);                      \
  BENCHMARK_CAPTURE(Fn, inside, TSet::Inside)->Unit(benchmark::kMillisecond);                      \
  BENCHMARK_CAPTURE(Fn, outside, TSet::Outside)->Unit(benchmark::kMillisecond);                    \
  BENCHMARK_CAPTURE(Fn, crossing, TSet::Crossing)->Unit(benchmark::kMillisecond)

CLIP_SETS(BM_ClipSegment);
CLIP_SETS(BM_ClipSegmentCounted);
CLIP_SETS(BM_TunedClip);
CLIP_SETS(BM_CvClipLine);
CLIP_SETS(BM_Copy);
