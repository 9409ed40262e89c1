/*
 * Reads the --points option before the toolkit starts. A first pass over the arguments gives way
 * to a help or version request, and a second finds the single file name. ReadPointFile then fills
 * Points or reports its problem.
 */
#include "window/points_option.h"
#include "trace/point_lines.h"
#include "trace/translation.h"

#include <optional>
#include <string_view>

bool ReadPointsOption(int Argc, char **Argv, std::vector<TPoint> &Points, std::string &Problem) {
  // The application answers these wherever they stand, before anything else.
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "-h" || Arg == "--help" || Arg == "--version") return true;
  }
  std::optional<std::string> File;
  for (int I = 1; I < Argc; ++I) {
    if (std::string_view(Argv[I]) != "--points") continue;
    if (File) {
      Problem = Format(Tr("'{0}' is given twice"), {"--points"});
      return false;
    }
    // The option needs a name after it, so "--points" as the last argument, or followed by an
    // empty one, fails here.
    if (I + 1 == Argc || std::string_view(Argv[I + 1]).empty()) {
      Problem = Tr("'--points' needs a file name, or '-' for standard input");
      return false;
    }
    File = Argv[++I];
  }
  if (!File) return true;
  if (auto Bad = ReadPointFile(*File, Points)) {
    Problem = *Bad;
    // Points is cleared so that a failure leaves no points from the file behind.
    Points.clear();
    return false;
  }
  return true;
}
