// The desktop's --practice [--seed S]: read before the toolkit starts, so that a bad seed ends
// the program with its one line before any window or display is touched.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TPracticeOption {
  bool Wanted = false;
  std::optional<uint64_t> Seed; // none: a new seed each time
};

// What Argv asks of the practice (nothing when -h, --help or --version asks for an answer
// instead). False when the options are bad; Problem is then the line for standard error,
// without the program's name. A seed is 0 to 18446744073709551615 in decimal digits, as
// cliptrace --seed takes it.
bool ReadPracticeOption(int Argc, char **Argv, TPracticeOption &Option, std::string &Problem);
