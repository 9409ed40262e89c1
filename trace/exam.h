// Exercise sets: segments of every kind a clipper can get wrong, the same for a seed on every
// machine, so that a teacher's set and its answers can be made again anywhere.
#pragma once

#include "geometry/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A small generator of our own (splitmix64): the standard distributions may differ between
// library versions, and a set must not.
class TExamRandom {
public:
  explicit TExamRandom(uint64_t Seed) : FState(Seed) {}
  uint64_t Next();
  // Evenly enough from Low to High, both included.
  int64_t Between(int64_t Low, int64_t High);

private:
  uint64_t FState;
};

struct TExamItem {
  TSegment Segment;
  std::string Kind;    // in English, whatever the language
  std::string Comment; // the kind in the user's language, for the '#' comment
};

// The same set without the words: a segment and the number of its kind, 0 to ExamKindCount() - 1,
// which ExamKindName names.
struct TExamSegment {
  TSegment Segment;
  uint8_t Kind;
};

inline constexpr uint64_t DefaultExamSeed = 1;
inline constexpr int DefaultExamCount = 40;
inline constexpr int MaxExamCount = 1000000;

// The number of kinds; a set of at least that many holds every kind at least once.
int ExamKindCount();

// Count segments against the window's visible area R, in an order shuffled by the seed.
std::vector<TExamItem> MakeExam(uint64_t Seed, int Count, const TRect &R);
std::vector<TExamSegment> MakeExamSegments(uint64_t Seed, int Count, const TRect &R);

// A kind's name in English, for scripts; Translated: in the user's language, for people.
std::string ExamKindName(int Kind, const TRect &R, bool Translated = false);

// A student's own set: the seed that Seed and the student's name give, the 64-bit FNV-1a hash
// (offset basis 14695981039346656037, prime 1099511628211) of Seed's decimal digits, a zero
// byte, and the bytes of Name. Stated here, and in the manual, so that anyone can make it again.
uint64_t StudentSeed(uint64_t Seed, std::string_view Name);

// "X1 Y1 X2 Y2  # kind", as --segments reads it.
std::string ExamLine(const TExamItem &Item);
