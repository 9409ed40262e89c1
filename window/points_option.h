// The desktop's --points FILE: the file is read before the toolkit starts, so that a bad one
// ends the program with its one line before any window or display is touched.
#pragma once

#include "geometry/types.h"

#include <string>
#include <vector>

// Reads the file that --points names in Argv into Points (none when it is not given, or when
// -h, --help or --version asks for an answer instead). False when the option or the file is
// bad; Problem is then the line for standard error, without the program's name.
bool ReadPointsOption(int Argc, char **Argv, std::vector<TPoint> &Points, std::string &Problem);
