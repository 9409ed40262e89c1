// What a student's program did beside its answers, for the report of --check --run and of a
// class: how its run on the whole set ended, the output lines that are no answer, the segments
// it left unanswered, the answers beyond the set, its standard error, and, when that run failed,
// how it did on each unanswered segment run again alone.
#pragma once

#include "cliptrace/json_out.h"
#include "cliptrace/run_program.h"
#include "geometry/types.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// How a run on one segment failed.
struct TSegmentFailure {
  enum class TOutcome : uint8_t { Crashed, Status, Hung, OutputLimit, NoAnswer };
  size_t Index = 0; // in the set
  TSegment Segment;
  TOutcome Outcome = TOutcome::NoAnswer;
  int Code = 0;          // the signal or the status
  std::string Problem;   // with NoAnswer: the first line that was no answer, if any
  std::string ErrorLine; // the last line of its standard error, escaped, if any
};

struct TRunFindings {
  TProgramRun Run;        // on the whole set
  double Timeout = 0;     // the time limit of each run, in seconds
  size_t OutputLimit = 0; // in bytes
  long Segments = 0;      // of the set
  // The first MaxBadLines output lines that are no answer, with their line numbers, and how
  // many there were in all.
  static constexpr size_t MaxBadLines = 20;
  std::vector<std::pair<long, std::string>> BadLines;
  long BadLineCount = 0;
  long Missing = 0, Extra = 0; // of the run on the whole set
  // The runs on one segment each, when that run failed: how many, how many of them gave an
  // answer, each that failed (at most MaxReruns), and the segments not run again, and why.
  long Rerun = 0, RerunAnswered = 0, NotRun = 0;
  std::vector<TSegmentFailure> Failures;
  std::string NotRunWhy;

  void AddBadLine(long Line, std::string Problem);
  // Nothing to say: the program ended well and answered every segment, once.
  bool Clean() const;
};

// How a run ended, as a failure: NoAnswer when it ended well.
TSegmentFailure::TOutcome OutcomeOf(const TProgramRun &Run, int &Code);

// The "run" object of --check --json. Keys beyond those it has always had only when there is
// something to say: the standard error, and the runs on single segments.
TJson RunJson(const TRunFindings &F);

// The lines after the score and the wrong answers, one a finding; empty when Clean().
std::string RunText(const TRunFindings &F);

// The last line of a standard error, escaped and bounded, for a failure's line.
std::string LastErrorLine(const std::string &Errors);
