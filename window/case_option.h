// The desktop's --segment X1 Y1 X2 Y2 [--area L T R B]: the pass view opens on that case of its
// own, as a shared link's segment= and area= open it on the page. Read before the toolkit
// starts, so that a bad figure ends the program with its one line and no window.
#pragma once

#include "geometry/types.h"

#include <optional>
#include <string>

struct TCaseOption {
  std::optional<TSegment> Segment;
  std::optional<TRect> Area; // only with Segment; the form's visible area without it
};

// False when the options are bad; Problem is then the line for standard error, without the
// program's name. Nothing is read when -h, --help or --version asks for an answer instead.
bool ReadCaseOption(int Argc, char **Argv, TCaseOption &Case, std::string &Problem);
