// Running a student's program on a set: its standard input fed and closed, its standard output
// collected up to a limit, and the program stopped when its time is up.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TProgramRun {
  std::string StartProblem; // not empty: the program could not be started, and why
  std::string Output;       // what it printed, up to the limit
  bool TimedOut = false;    // killed when its time was up
  bool OutputLimit = false; // killed for printing more than the limit
  bool Exited = false;      // ended on its own with Status
  int Status = 0;
  int Signal = 0; // the signal that ended it, when it did not exit
};

// Runs Command (looked up on PATH as a shell does) with Input on its standard input, which is
// closed after the last byte. Its standard error is this program's. The program and anything it
// started in its process group are killed at the time limit or past the output limit.
TProgramRun RunProgram(const std::vector<std::string> &Command, const std::string &Input,
                       double TimeoutSeconds, size_t OutputLimit);
