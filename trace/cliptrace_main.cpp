/*
 * Runs cliptrace on the process's arguments, without the program name, and standard streams.
 */
#include "trace/cliptrace_cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int Argc, char **Argv) {
  const std::vector<std::string> Args(Argv + 1, Argv + Argc);
  return RunClipTrace(Args, std::cin, std::cout, std::cerr);
}
