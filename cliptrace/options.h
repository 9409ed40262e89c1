// cliptrace's arguments read into options: every option goes with its mode or is refused, so
// that nothing given is silently dropped.
#pragma once

#include "geometry/types.h"
#include "trace/clip_trace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Bad input: the one line for standard error.
struct TBadInput {
  std::string Message;
};

enum class TMode : uint8_t { Segment, Points, Segments, Exam, Check };

// "--points" and the like, for messages; "" for one segment.
const char *ModeName(TMode M);

struct TOptions {
  TRect Rect = WindowVisibleArea;
  bool RectGiven = false, Json = false;
  TMode Mode = TMode::Segment;
  std::optional<std::string> File; // absent or "-": standard input
  std::vector<std::string> Figures;
  int32_t Segment[4] = {0, 0, 0, 0}; // X1 Y1 X2 Y2, once the figures are read
  std::optional<uint64_t> Seed;
  std::optional<int> Count;
  std::optional<double> Timeout;
  bool Run = false;
  std::vector<std::string> Command;   // with --run, or after --class DIR --
  std::optional<std::string> Class;   // --class DIR
  std::optional<std::string> Csv;     // --csv FILE
  std::optional<std::string> Student; // --student NAME
  bool PerStudent = false;

  // --check FILE marked against a set: given with --seed, --count or --student.
  bool TiedToSet() const;
  // The set's seed: --seed (1 by default), or the student's own when --student is given.
  uint64_t SetSeed() const;
};

// --timeout's default, in seconds.
inline constexpr double DefaultTimeout = 10;

// Reads Args (without the program's name) into O; --help and --version are looked for first,
// by the caller.
std::optional<TBadInput> ParseArgs(const std::vector<std::string> &Args, TOptions &O);
