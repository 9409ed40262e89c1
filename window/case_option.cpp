/*
 * Reads --segment X1 Y1 X2 Y2 and --area L T R B from the command line into a TCaseOption. A first
 * scan returns at once when help or version is asked for. A second scan reads each option's four
 * figures through ParseFigure, refuses a repeated option, an area with its sides out of order, and
 * an area without a segment, and leaves one message in Problem.
 */
#include "window/case_option.h"
#include "trace/point_lines.h"
#include "trace/translation.h"

#include <cstdint>
#include <string_view>

namespace {

// The four figures after Argv[I], the option's name; I is left on the last of them.
bool FourFigures(int Argc, char **Argv, int &I, int32_t (&Out)[4], const char *Names,
                 std::string &Problem) {
  const std::string_view Option = Argv[I];
  for (int32_t &Figure : Out) {
    // Too few arguments and a figure that ParseFigure rejects both give the same message; a
    // rejected figure adds its reason after it.
    if (I + 1 >= Argc) {
      Problem = Format(Tr("'{0}' needs four whole numbers: {1}"), {std::string(Option), Names});
      return false;
    }
    if (const std::optional<std::string> Bad = ParseFigure(Argv[++I], Figure)) {
      Problem = Format(Tr("'{0}' needs four whole numbers: {1}; {2}"),
                       {std::string(Option), Names, *Bad});
      return false;
    }
  }
  return true;
}

} // namespace

bool ReadCaseOption(int Argc, char **Argv, TCaseOption &Case, std::string &Problem) {
  // A help or version request anywhere skips all reading, so a bad figure elsewhere does not hide
  // the answer.
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "-h" || Arg == "--help" || Arg == "--version") return true;
  }
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg != "--segment" && Arg != "--area") continue;
    const bool Segment = Arg == "--segment";
    if (Segment ? Case.Segment.has_value() : Case.Area.has_value()) {
      Problem = Format(Tr("'{0}' is given twice"), {std::string(Arg)});
      return false;
    }
    int32_t F[4];
    if (!FourFigures(Argc, Argv, I, F, Segment ? "X1 Y1 X2 Y2" : "L T R B", Problem)) return false;
    if (Segment) {
      Case.Segment = TSegment{{F[0], F[1]}, {F[2], F[3]}};
    } else if (F[0] > F[2] || F[1] > F[3]) {
      Problem = Tr("'--area' needs L <= R and T <= B");
      return false;
    } else {
      Case.Area = TRect{F[0], F[1], F[2], F[3]};
    }
  }
  // This is checked after every argument has been read, so --area may come before --segment.
  if (Case.Area && !Case.Segment) {
    Problem = Tr("'--area' needs '--segment'");
    return false;
  }
  return true;
}
