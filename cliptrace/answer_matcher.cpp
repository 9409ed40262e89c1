/*
 * Ties answer lines to the set's segments by index. Bare and TakenByNotAnswer take the segment at
 * FNext. Restated first tries FNext directly, and otherwise searches FBySegment, a sorted index
 * that Index builds on first need. FState holds each segment's state, and FNext only moves past
 * what a match at or after it takes.
 */
#include "cliptrace/answer_matcher.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace {

// A lexicographic order over both ends, X before Y, so segments with the same four figures sort
// side by side and lower_bound lands on the first of them.
bool Before(const TSegment &A, const TSegment &B) {
  return std::tie(A.P1.X, A.P1.Y, A.P2.X, A.P2.Y) < std::tie(B.P1.X, B.P1.Y, B.P2.X, B.P2.Y);
}

} // namespace

TAnswerMatcher::TAnswerMatcher(const std::vector<TExamSegment> &Set)
    : FSet(Set), FState(Set.size(), TState::Open) {}

void TAnswerMatcher::Index() {
  // Built once: a filled index returns at once, and an empty set leaves it empty, so InSet keeps
  // its linear scan.
  if (!FBySegment.empty() || FSet.empty()) return;
  FBySegment.resize(FSet.size());
  std::iota(FBySegment.begin(), FBySegment.end(), 0U);
  // Equal segments stay in the set's order.
  std::stable_sort(FBySegment.begin(), FBySegment.end(), [this](uint32_t A, uint32_t B) {
    return Before(FSet[A].Segment, FSet[B].Segment);
  });
}

bool TAnswerMatcher::InSet(const TSegment &S) const {
  if (FBySegment.empty()) {
    return std::any_of(FSet.begin(), FSet.end(),
                       [&S](const TExamSegment &E) { return E.Segment == S; });
  }
  const auto It = std::lower_bound(
      FBySegment.begin(), FBySegment.end(), S,
      [this](uint32_t I, const TSegment &V) { return Before(FSet[I].Segment, V); });
  return It != FBySegment.end() && FSet[*It].Segment == S;
}

size_t TAnswerMatcher::Restated(const TSegment &S, TState As) {
  // A line restating the segment expected next takes it without building the index.
  if (FNext < FSet.size() && FSet[FNext].Segment == S) {
    FState[FNext] = As;
    return FNext++;
  }
  Index();
  const auto From = std::lower_bound(
      FBySegment.begin(), FBySegment.end(), S,
      [this](uint32_t I, const TSegment &V) { return Before(FSet[I].Segment, V); });
  size_t Earlier = None;
  // Segments marked NotAnswer may be taken again, and only Answered ones are skipped. Example:
  // equal segments at 1 and 4, FNext 3, both open: 4 is taken and FNext becomes 5.
  for (auto It = From; It != FBySegment.end() && FSet[*It].Segment == S; ++It) {
    if (FState[*It] == TState::Answered) continue;
    if (*It >= FNext) {
      FState[*It] = As;
      FNext = *It + 1;
      return *It;
    }
    if (Earlier == None) Earlier = *It;
  }
  if (Earlier != None) FState[Earlier] = As;
  return Earlier;
}

size_t TAnswerMatcher::Bare() {
  if (FNext >= FSet.size()) return None;
  FState[FNext] = TState::Answered;
  return FNext++;
}

size_t TAnswerMatcher::TakenByNotAnswer() {
  if (FNext >= FSet.size()) return None;
  FState[FNext] = TState::NotAnswer;
  return FNext++;
}

size_t TAnswerMatcher::CountOf(TState S) const {
  return static_cast<size_t>(std::count(FState.begin(), FState.end(), S));
}
