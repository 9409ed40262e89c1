/*
 * Deals exercise segments set by set: a set is built by MakeExam from a seed against
 * WindowVisibleArea and walked item by item, and when it runs out the set of the next seed is
 * loaded. A level filters the items. Traps are told apart by the start of the item's kind text,
 * and the other levels by how many passes the reference trace of the segment takes. Restart moves
 * the cursor back so that the next call to Next looks at a given dealt item again.
 */
#include "trace/practice_deal.h"

#include "trace/clip_trace.h"
#include "trace/translation.h"

#include <algorithm>
#include <string_view>

namespace {

// The trap kinds by the start of their English names in exam.cpp, which the deal's test holds
// to the kinds of the sets.
constexpr std::array<std::string_view, 5> TrapKinds{"corner miss", "a negative quotient",
                                                    "the first end inside", "an end on column",
                                                    "an end on row"};

bool IsTrap(const TExamItem &Item) {
  return std::any_of(TrapKinds.begin(), TrapKinds.end(), [&Item](std::string_view Kind) {
    // Prefix match: substr with position 0 never throws, and a kind text shorter than the prefix
    // compares unequal.
    return std::string_view(Item.Kind).substr(0, Kind.size()) == Kind;
  });
}

} // namespace

const char *PracticeLevelText(TPracticeLevel Level) {
  switch (Level) {
  case TPracticeLevel::All:
    return Tr("All kinds");
  case TPracticeLevel::Easy:
    return Tr("Easy: trivial accepts and rejects");
  case TPracticeLevel::OnePass:
    return Tr("One pass");
  case TPracticeLevel::SeveralPasses:
    return Tr("Several passes");
  case TPracticeLevel::Traps:
    return Tr("Traps");
  }
  return "";
}

bool LevelCovers(TPracticeLevel Level, const TExamItem &Item) {
  if (Level == TPracticeLevel::All) return true;
  if (Level == TPracticeLevel::Traps) return IsTrap(Item);
  // The segment is traced in full just to count its passes. Zero passes means the first test
  // decided it.
  const size_t Passes = TraceClipSegment(Item.Segment, WindowVisibleArea).Passes.size();
  switch (Level) {
  case TPracticeLevel::Easy:
    return Passes == 0;
  case TPracticeLevel::OnePass:
    return Passes == 1;
  // Only SeveralPasses reaches here, because All and Traps returned above.
  default:
    return Passes >= 2;
  }
}

TPracticeDeal::TPracticeDeal(uint64_t Seed, TPracticeLevel Level) : FLevel(Level) {
  Load(Seed);
}

void TPracticeDeal::Load(uint64_t SetSeed) {
  FSetSeed = SetSeed;
  FSet = MakeExam(SetSeed, DefaultExamCount, WindowVisibleArea);
  FNext = 0;
}

std::optional<TDealt> TPracticeDeal::Next() {
  // Sets counts freshly loaded sets, not items looked at, so at most 64 further sets are searched
  // before giving up.
  for (int Sets = 0; Sets < 64;) {
    if (FNext >= FSet.size()) {
      Load(FSetSeed + 1); // past the last seed, round to 0 as the seeds' type does
      ++Sets;
      continue;
    }
    const size_t At = FNext++;
    if (LevelCovers(FLevel, FSet[At])) return TDealt{FSetSeed, static_cast<int>(At) + 1, FSet[At]};
  }
  return std::nullopt;
}

void TPracticeDeal::Restart(const TDealt &Dealt, TPracticeLevel Level) {
  FLevel = Level;
  // The set is rebuilt only when Dealt comes from another seed. Subtracting 1 from Line puts the
  // cursor on Dealt's own item, so Next considers it first.
  if (FSetSeed != Dealt.SetSeed || FSet.empty()) Load(Dealt.SetSeed);
  FNext = static_cast<size_t>(Dealt.Line - 1);
}
