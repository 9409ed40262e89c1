// Ties answer lines to the segments of a set, so that one skipped answer costs one segment and
// not every later one. A line that repeats its segment answers the first unanswered segment
// equal to it, at or after the one expected next, else before it; a bare answer (the clipped
// ends alone, or "none") answers the one expected next. The one expected next is the one after
// the last answered in order.
#pragma once

#include "geometry/types.h"
#include "trace/exam.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TAnswerMatcher {
public:
  static constexpr size_t None = static_cast<size_t>(-1);
  enum class TState : uint8_t {
    Open,      // no answer yet
    Answered,  // an answer, right or wrong
    NotAnswer, // a line that was no answer took its place
  };

  explicit TAnswerMatcher(const std::vector<TExamSegment> &Set);

  // The segment that a line repeating S answers, marked As, or None when every segment equal to
  // S is answered or none is.
  size_t Restated(const TSegment &S, TState As = TState::Answered);
  // The segment expected next, marked answered, or None past the last.
  size_t Bare();
  // The segment expected next taken by a line that is no answer, or None past the last.
  size_t TakenByNotAnswer();

  // Whether S is a segment of the set at all.
  bool InSet(const TSegment &S) const;
  // The segment expected next (Size() past the last).
  size_t Next() const { return FNext; }
  size_t Size() const { return FSet.size(); }
  TState State(size_t I) const { return FState[I]; }
  void SetState(size_t I, TState S) { FState[I] = S; }
  size_t CountOf(TState S) const;

private:
  // The indices of the segments in the order of the segments, for looking one up.
  void Index();
  const std::vector<TExamSegment> &FSet;
  std::vector<TState> FState;
  std::vector<uint32_t> FBySegment; // made at the first lookup out of order
  size_t FNext = 0;
};
