// What marking one student found, for the class's table, CSV, JSON and summary: small and
// fixed in size whatever the student's input, so that a class of any size keeps them all.
#pragma once

#include <string>
#include <vector>

struct TStudentMarks {
  std::string Name; // as the class's folder names the student, unescaped
  long Checked = 0, Right = 0;
  long Wrong = 0;                      // answers other than the reference's
  std::vector<long> FaultCounts;       // of KnownFaults(), the wrong answers each one gives
  std::vector<long> KindRight, KindOf; // of the set's kinds: right answers and segments
  long Crashes = 0, Hangs = 0;         // segments, or the whole run when no segment is named
  long NotAnswers = 0;                 // lines that are no answer
  long Unanswered = 0, Extra = 0;      // segments left without an answer; answers beyond
  bool RunFailed = false;              // the program's run did not end well
  std::string Problem;                 // not empty: the submission could not be marked

  TStudentMarks();
  bool AllRight() const;
};

// The faults that give every wrong answer; or else those that give the most of them, with
// Explained set to how many. Empty when no known fault gives any.
std::vector<std::string> ExplainingFaults(const TStudentMarks &M, long &Explained);

// The same as one cell: "floor-division, rounding", "edge-order (5 of 7)", "none known", or
// "-" when nothing is wrong.
std::string ExplainingFaultsText(const TStudentMarks &M);
