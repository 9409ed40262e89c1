// cliptrace's command line run in the test's own process, with its streams caught.
#pragma once

#include "cliptrace/cli.h"

#include <sstream>
#include <string>
#include <vector>

struct TRun {
  int Status;
  std::string Out, Err;
};

inline TRun RunCli(const std::vector<std::string> &Args, const std::string &Input = "") {
  std::istringstream In(Input);
  std::ostringstream Out, Err;
  const int Status = RunClipTrace(Args, In, Out, Err);
  return {Status, Out.str(), Err.str()};
}
