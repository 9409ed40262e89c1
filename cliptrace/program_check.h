// Marking a student's program on a set: run on the whole set, its answers tied to the segments
// as they come; when that run fails, run again alone on each segment it left unanswered, so that
// a program that crashes, hangs or prints no answer on one segment is still marked on all the
// others, and the report names each segment it failed on and how.
#pragma once

#include "cliptrace/marks.h"
#include "trace/exam.h"

#include <optional>
#include <string>
#include <vector>

class TOutput;

struct TProgramCheck {
  std::vector<std::string> Command;
  std::string Dir; // where it runs; empty: here
  double Timeout = 10;
  bool Json = false;
};

// Runs can be cut short: at most so many of them on single segments, and none after so many
// hangs, or so many failures in a row, among them.
inline constexpr long MaxReruns = 1000, MaxRerunHangs = 3, MaxRerunFailuresInARow = 20;

// The report to Out; Marks for the class's table. When the program cannot be started at all,
// the message instead, and no report.
std::optional<std::string> CheckProgram(const TProgramCheck &Check,
                                        const std::vector<TExamSegment> &Set, TOutput &Out,
                                        TStudentMarks &Marks);
