// Nothing a student's program starts may outlive the check or stall it. While a guard lives,
// cliptrace is the subreaper of everything it starts (PR_SET_CHILD_SUBREAPER), so that a
// process that left its group or its session, or whose parent died, is still found among its
// descendants and ended; and SIGINT, SIGTERM and SIGHUP are caught, so that an interrupted
// check ends its programs before cliptrace itself ends.
#pragma once

class TChildGuard {
public:
  TChildGuard();
  ~TChildGuard(); // ends what is left and gives the signals back their handlers
  TChildGuard(const TChildGuard &) = delete;
  TChildGuard &operator=(const TChildGuard &) = delete;

  // Readable when a signal came (a child ended, or cliptrace was interrupted); -1 without a
  // guard. Drain() empties it.
  static int WakeFd();
  static void Drain();
  // SIGINT, SIGTERM or SIGHUP, when one came while a guard lived; 0 otherwise.
  static int Interrupted();

  // Kills every process descended from this one, whatever group or session it is in, and reaps
  // them, within Seconds: a process the system cannot end that soon is left to it.
  static void EndDescendants(double Seconds);
};

// The signal that interrupted the last check of programs, or 0: cliptrace then ends with it.
int LastInterruption();

// The seconds of a monotonic clock, for the deadlines of runs.
double MonotonicSeconds();
