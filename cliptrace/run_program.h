// Running a student's program: its standard input fed from the set and closed after the last
// byte, its standard output read line by line as it comes, on a pseudo-terminal, so that the
// C library and Python flush each line as it is printed and nothing is lost to their buffers
// when the program crashes or hangs; its standard error kept apart, bounded, for its report;
// the program and everything it started ended at its time limit, past its output limit, when it
// ends, and when cliptrace is interrupted. Needs a TChildGuard alive.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The run's side of the program's streams.
class TProgramIo {
public:
  virtual ~TProgramIo() = default;
  // The next bytes of the program's input, at most Size, into Buffer; 0 at the end.
  virtual size_t Input(char *Buffer, size_t Size) = 0;
  // One line of its output, without the newline. TooLong: the line ran beyond MaxLineBytes and
  // Line is only its start. A byte-order mark at the start of the output is skipped.
  virtual void Line(std::string_view Line, bool TooLong) = 0;
};

struct TProgramLimits {
  double Seconds = 10;
  size_t OutputBytes = 65536;
  size_t ErrorBytes = 4096; // of its standard error kept for the report
};

struct TProgramRun {
  std::string StartProblem; // not empty: the program could not be started, and why
  bool TimedOut = false;    // killed when its time was up
  bool OutputLimit = false; // killed for printing more than the limit
  bool Exited = false;      // ended on its own with Status
  int Status = 0;
  int Signal = 0;        // the signal that ended it, when it did not exit
  int Interrupted = 0;   // the signal that interrupted cliptrace during the run
  std::string Errors;    // the first ErrorBytes of its standard error, as they came
  size_t ErrorCount = 0; // all the bytes of its standard error
};

// Runs Command (looked up on PATH as a shell does) in Dir, or here when Dir is empty.
TProgramRun RunProgram(const std::vector<std::string> &Command, const std::string &Dir,
                       TProgramIo &Io, const TProgramLimits &Limits);
