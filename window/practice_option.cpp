/*
 * Reads --practice and --seed before the toolkit starts. A help or version request wins outright.
 * Then one pass collects the flags, refusing a repeated --seed, a missing or unreadable value, and
 * a seed given without --practice.
 */
#include "window/practice_option.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace {

// Takes 1 to 20 decimal digits, with no sign or spaces. A value such as 99999999999999999999
// passes the digit check but overflows in from_chars, giving null.
std::optional<uint64_t> Seed(std::string_view Text) {
  if (Text.empty() || Text.size() > 20 ||
      Text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  uint64_t Value = 0;
  const auto [Ptr, Ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Ec != std::errc() || Ptr != Text.data() + Text.size()) return std::nullopt;
  return Value;
}

} // namespace

bool ReadPracticeOption(int Argc, char **Argv, TPracticeOption &Option, std::string &Problem) {
  // Reset first, so nothing read on an earlier call survives into this one.
  Option = {};
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "-h" || Arg == "--help" || Arg == "--version") return true;
  }
  bool SeedGiven = false;
  for (int I = 1; I < Argc; ++I) {
    const std::string_view Arg = Argv[I];
    if (Arg == "--practice") {
      Option.Wanted = true;
      continue;
    }
    if (Arg != "--seed") continue;
    if (SeedGiven) {
      Problem = Format(Tr("'{0}' is given twice"), {"--seed"});
      return false;
    }
    SeedGiven = true;
    if (I + 1 == Argc) {
      Problem = Tr("'--seed' needs a value, 0 to 18446744073709551615");
      return false;
    }
    const std::string_view Value = Argv[++I];
    Option.Seed = Seed(Value);
    if (!Option.Seed) {
      // The value is anyone's: quoted, escaped and cut short.
      Problem = Format(Tr("{0} is not a value for --seed"), {Quote(Value)});
      return false;
    }
  }
  // Checked after the loop, since --practice may come after --seed on the line.
  if (SeedGiven && !Option.Wanted) {
    Problem = Tr("'--seed' goes only with --practice");
    return false;
  }
  return true;
}
