// The segments a practice deals: the exercise sets of cliptrace --exam for the seed S, then
// S + 1 and so on, in their order, each set of DefaultExamCount against the window's visible
// area, with a level keeping only the segments of the kinds it covers.
#pragma once

#include "trace/exam.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class TPracticeLevel : uint8_t {
  All,           // every segment of the sets
  Easy,          // decided at the first test: trivially accepted or rejected
  OnePass,       // decided after one pass
  SeveralPasses, // after two or more
  Traps,         // the kinds a known fault gets wrong: the corner miss, a negative quotient,
                 // the exchange that is not undone, an end on the closed right or bottom edge
};

inline constexpr std::array<TPracticeLevel, 5> PracticeLevels{
    TPracticeLevel::All, TPracticeLevel::Easy, TPracticeLevel::OnePass,
    TPracticeLevel::SeveralPasses, TPracticeLevel::Traps};

// In the user's language, for the level chooser.
const char *PracticeLevelText(TPracticeLevel Level);

// Whether Level deals Item. The first three go by what the reference's trace does, the traps
// by the kind the set gave the segment.
bool LevelCovers(TPracticeLevel Level, const TExamItem &Item);

struct TDealt {
  uint64_t SetSeed = 0;
  int Line = 0; // in its set, from 1
  TExamItem Item;
};

class TPracticeDeal {
public:
  // From the first segment of the set of Seed.
  TPracticeDeal(uint64_t Seed, TPracticeLevel Level);

  TPracticeLevel Level() const { return FLevel; }
  // The next segment the level covers; nullopt only if no set of the next 64 holds one, which
  // does not happen: every set holds every kind.
  std::optional<TDealt> Next();
  // Deals from Dealt on, Dealt itself first if Level covers it, at Level from now on.
  void Restart(const TDealt &Dealt, TPracticeLevel Level);

private:
  void Load(uint64_t SetSeed);
  TPracticeLevel FLevel;
  uint64_t FSetSeed = 0;
  size_t FNext = 0; // the next item of FSet to look at
  std::vector<TExamItem> FSet;
};
