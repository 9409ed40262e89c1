// What a student's program did beside its answers, for the report of --check --run: how it
// ended, the output lines that are no answer, the segments it left unanswered and the answers
// beyond the set.
#pragma once

#include "cliptrace/json_out.h"
#include "cliptrace/run_program.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct TRunFindings {
  TProgramRun Run;
  double Timeout = 0;     // the time limit, in seconds
  size_t OutputLimit = 0; // in bytes
  long Segments = 0;      // of the set
  // The first MaxBadLines output lines that are no answer, with their line numbers, and how
  // many there were in all.
  static constexpr size_t MaxBadLines = 20;
  std::vector<std::pair<long, std::string>> BadLines;
  long BadLineCount = 0;
  long Missing = 0, Extra = 0;

  void AddBadLine(long Line, std::string Problem);
  // Nothing to say: the program ended well and answered every segment, once.
  bool Clean() const;
};

// The "run" object of --check --json.
TJson RunJson(const TRunFindings &F);

// The lines after the score and the wrong answers, one a finding; empty when Clean().
std::string RunText(const TRunFindings &F);
