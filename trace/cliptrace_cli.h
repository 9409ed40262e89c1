// The cliptrace command line, as a function of its arguments and streams, so that its answers
// to good and bad input can be tested without starting a process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses: 0 done, 2 bad input (one line on Err).
int RunClipTrace(const std::vector<std::string> &Args, std::istream &In, std::ostream &Out,
                 std::ostream &Err);
