// The cliptrace command line, as a function of its arguments and streams, so that its answers
// to good and bad input can be tested without starting a process.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class TByteSource;
class TByteSink;

// Exit statuses: 0 done (and, for --check, every answer right); 1 a wrong answer, a failing
// program or a failed write; 2 bad input (one line on Err).
int RunClipTrace(const std::vector<std::string> &Args, TByteSource &In, TByteSink &Out,
                 std::ostream &Err);

// The same over standard streams, for the tests.
int RunClipTrace(const std::vector<std::string> &Args, std::istream &In, std::ostream &Out,
                 std::ostream &Err);
