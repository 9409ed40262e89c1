/*
 * Reads the command line into TOptions in a single pass, then refuses any option that does not go
 * with the chosen mode. The pass sorts each token into a mode switch, an option and its value, the
 * mode's file, or a figure. When '--run' is followed by its command, or '--class DIR --' by its
 * command, the rest of the tokens become that command and the pass ends. The pairings are checked
 * only after the pass, once every option is known, and only then are the four figures of one
 * segment parsed.
 */
#include "cliptrace/options.h"

#include "trace/exam.h"
#include "trace/point_lines.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <charconv>
#include <system_error>

const char *ModeName(TMode M) {
  switch (M) {
  case TMode::Points:
    return "--points";
  case TMode::Segments:
    return "--segments";
  case TMode::Exam:
    return "--exam";
  case TMode::Check:
    return "--check";
  case TMode::Segment:
    break;
  }
  // Reached for TMode::Segment, which has no option of its own, so messages name it with the empty
  // string.
  return "";
}

namespace {

// A '-' followed by a digit is a negative figure, not an option: '-5' is a figure, while '-x' and
// '--json' are options. A lone '-' is neither, so it can name standard input as a file.
bool IsOption(const std::string &Token) {
  return Token.size() > 1 && Token[0] == '-' && !(Token[1] >= '0' && Token[1] <= '9');
}

// Problem is the message's pattern, translated, with {0} for the token.
template <class T>
std::optional<TBadInput> ParseNumber(const std::string &Token, T &Value, T Low, T High,
                                     const char *Problem) {
  T V{};
  // The whole token must be used: for '12x', from_chars stops at 'x' and the Ptr test refuses it,
  // and a value beyond T's range sets Ec.
  const auto [Ptr, Ec] = std::from_chars(Token.data(), Token.data() + Token.size(), V);
  // Written so that NaN, which compares false with everything, is out of range too.
  if (Ec != std::errc() || Ptr != Token.data() + Token.size() || !(V >= Low && V <= High))
    return TBadInput{Format(Problem, {Quote(Token)})};
  Value = V;
  return std::nullopt;
}

// A value an option takes whole: a folder, a file or a name, never empty.
std::optional<TBadInput> TakeValue(const std::vector<std::string> &Args, size_t &I,
                                   std::optional<std::string> &Value) {
  const std::string &A = Args[I];
  // A second --class, --csv or --student is refused before its value is read, so the first value
  // stays.
  if (Value) return TBadInput{Format(Tr("'{0}' is given twice"), {A})};
  if (++I >= Args.size()) return TBadInput{Format(Tr("'{0}' needs a value"), {A})};
  if (Args[I].empty()) return TBadInput{Format(Tr("'{0}' needs a value; '' is none"), {A})};
  Value = Args[I];
  return std::nullopt;
}

} // namespace

bool TOptions::TiedToSet() const {
  return Mode == TMode::Check && !Run && !Class && (Seed || Count || Student);
}

uint64_t TOptions::SetSeed() const {
  const uint64_t S = Seed.value_or(DefaultExamSeed);
  return Student ? StudentSeed(S, *Student) : S;
}

std::optional<TBadInput> ParseArgs(const std::vector<std::string> &Args, TOptions &O) {
  bool Options = true; // until "--"
  // Only one change away from the default Segment is allowed: repeating the same mode is reported
  // as given twice, and a second, different mode is refused with both modes named.
  const auto SetMode = [&O](TMode M) -> std::optional<TBadInput> {
    if (O.Mode == M) return TBadInput{Format(Tr("'{0}' is given twice"), {ModeName(M)})};
    if (O.Mode != TMode::Segment)
      return TBadInput{Format(Tr("'{0}' does not go with '{1}'"), {ModeName(M), ModeName(O.Mode)})};
    O.Mode = M;
    return std::nullopt;
  };
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string &A = Args[I];
    // Once --run is seen, the command starts at the first token that is not an option, or right
    // after '--'. For example, '--check --run --json ./prog -v' gives the command './prog -v', so
    // the program's own options are never read as cliptrace's.
    if (O.Run && (!Options || A == "--" || !IsOption(A))) {
      // The program's command, to the end.
      O.Command.assign(Args.begin() + static_cast<long>(I) + (Options && A == "--" ? 1 : 0),
                       Args.end());
      if (O.Command.empty()) return TBadInput{Tr("'--run' needs a command after '--'")};
      break;
    }
    // With --class, only '--' starts the command; a token that is not an option still goes to the
    // file or figure branches below.
    if (O.Class && Options && A == "--") {
      // Each student's program, to the end.
      O.Command.assign(Args.begin() + static_cast<long>(I) + 1, Args.end());
      if (O.Command.empty()) return TBadInput{Tr("'--class DIR --' needs a command after '--'")};
      break;
    }
    const bool TakesFile = O.Mode == TMode::Points || O.Mode == TMode::Segments ||
                           (O.Mode == TMode::Check && !O.Run && !O.Class);
    // The file must come after its mode and before any figure. A token that misses this goes to
    // Figures and is refused after the loop: 'a.txt --points' ends in "'a.txt' is not expected
    // with --points".
    if (Options && !IsOption(A) && TakesFile && !O.File && O.Figures.empty()) {
      // The mode's file may follow other options: --check --json answers.txt.
      if (A.empty())
        return TBadInput{
            Format(Tr("'{0}' takes a file name, or '-' for standard input; '' is none"),
                   {ModeName(O.Mode)})};
      O.File = A;
    } else if (!Options || !IsOption(A)) {
      O.Figures.push_back(A);
    } else if (A == "--") {
      Options = false;
    } else if (A == "--json") {
      O.Json = true;
    } else if (A == "--rect") {
      if (O.RectGiven) return TBadInput{Format(Tr("'{0}' is given twice"), {"--rect"})};
      O.RectGiven = true;
      int32_t *Sides[4] = {&O.Rect.Left, &O.Rect.Top, &O.Rect.Right, &O.Rect.Bottom};
      for (int32_t *Side : Sides) {
        // A side that looks like an option ends the figures early, so '--rect 0 0 --json' is
        // refused as short rather than taking --json as a side; negative sides such as '-5' still
        // pass.
        if (++I >= Args.size() || IsOption(Args[I]))
          return TBadInput{Tr("'--rect' needs four figures L T R B")};
        if (auto Bad = ParseFigure(Args[I], *Side)) return TBadInput{*Bad};
      }
    } else if (A == "--points" || A == "--segments" || A == "--check") {
      const TMode M = A == "--points"     ? TMode::Points
                      : A == "--segments" ? TMode::Segments
                                          : TMode::Check;
      if (auto Bad = SetMode(M)) return Bad;
    } else if (A == "--exam") {
      if (auto Bad = SetMode(TMode::Exam)) return Bad;
    } else if (A == "--seed" || A == "--count" || A == "--timeout") {
      // Each of these three may be given only once, and the check comes before the value is read.
      if ((A == "--seed" && O.Seed) || (A == "--count" && O.Count) ||
          (A == "--timeout" && O.Timeout))
        return TBadInput{Format(Tr("'{0}' is given twice"), {A})};
      if (++I >= Args.size()) return TBadInput{Format(Tr("'{0}' needs a value"), {A})};
      if (A == "--seed") {
        uint64_t Seed = 0;
        // The whole unsigned range is allowed, so only a token that is not a whole number, or one
        // that overflows 64 bits, is refused; from_chars takes no '-' for an unsigned type.
        if (auto Bad = ParseNumber<uint64_t>(Args[I], Seed, 0, UINT64_MAX,
                                             Tr("{0} is not a value for --seed")))
          return Bad;
        O.Seed = Seed;
      } else if (A == "--count") {
        int Count = 0;
        // The count runs from 1 to MaxExamCount, so '0' and negative counts are out of range.
        if (auto Bad = ParseNumber(Args[I], Count, 1, MaxExamCount,
                                   Tr("{0} is not a value for --count (1 to 1000000)")))
          return Bad;
        O.Count = Count;
      } else {
        double Seconds = 0;
        // Between a millisecond and a day; 'inf', which from_chars reads for a double, is out of
        // range.
        if (auto Bad = ParseNumber(Args[I], Seconds, 0.001, 86400.0,
                                   Tr("{0} is not a value for --timeout (seconds)")))
          return Bad;
        O.Timeout = Seconds;
      }
    } else if (A == "--run") {
      if (O.Run) return TBadInput{Format(Tr("'{0}' is given twice"), {"--run"})};
      O.Run = true;
    } else if (A == "--class") {
      if (auto Bad = TakeValue(Args, I, O.Class)) return Bad;
    } else if (A == "--csv") {
      if (auto Bad = TakeValue(Args, I, O.Csv)) return Bad;
    } else if (A == "--student") {
      if (auto Bad = TakeValue(Args, I, O.Student)) return Bad;
    } else if (A == "--per-student") {
      if (O.PerStudent) return TBadInput{Format(Tr("'{0}' is given twice"), {A})};
      O.PerStudent = true;
    } else {
      return TBadInput{Format(Tr("unknown option {0} (try --help)"), {Quote(A)})};
    }
  }
  // Nothing given is silently dropped: each option goes with its mode or is refused.
  const bool Check = O.Mode == TMode::Check;
  if (O.Run && !Check) return TBadInput{Tr("'--run' goes only with --check")};
  // This covers '--run' with no token after it that could start the command, such as '--check
  // --run --json'.
  if (O.Run && O.Command.empty()) return TBadInput{Tr("'--run' needs a command after '--'")};
  if (O.Run && O.File)
    return TBadInput{Format(Tr("{0} is not expected with --check --run"), {Quote(*O.File)})};
  if (O.Class && !Check) return TBadInput{Tr("'--class' goes only with --check")};
  if (O.Class && O.Run)
    return TBadInput{Tr("'--run' does not go with --class: the command follows '--'")};
  if (O.PerStudent && !O.Class) return TBadInput{Tr("'--per-student' goes only with --class")};
  if (O.Csv && !O.Class) return TBadInput{Tr("'--csv' goes only with --class")};
  if (O.Student && O.Class)
    return TBadInput{Tr("'--student' does not go with --class: --per-student gives each student "
                        "the set of their name")};
  const bool MakesSet = O.Mode == TMode::Exam || Check;
  if (O.Seed && !MakesSet) return TBadInput{Tr("'--seed' goes only with --exam or --check")};
  if (O.Count && !MakesSet) return TBadInput{Tr("'--count' goes only with --exam or --check")};
  if (O.Student && !MakesSet) return TBadInput{Tr("'--student' goes only with --exam or --check")};
  // --timeout needs a program run to time: either --run, or --class with a command after '--'.
  if (O.Timeout && !O.Run && !(O.Class && !O.Command.empty()))
    return TBadInput{Tr("'--timeout' goes only with a check of programs: --check --run, or "
                        "--check --class DIR -- COMMAND")};
  if (O.RectGiven && (O.Mode == TMode::Exam || O.Mode == TMode::Check))
    return TBadInput{
        Format(Tr("'--rect' does not go with {0}: exercises are clipped against the window's "
                  "visible area"),
               {ModeName(O.Mode)})};
  if (O.Json && O.Mode == TMode::Exam)
    return TBadInput{Tr("'--json' does not go with --exam, whose set is in the --segments format")};
  // Every mode except one segment takes no figures. For one segment, Figures must hold exactly
  // four.
  if (O.Mode != TMode::Segment) {
    if (!O.Figures.empty())
      return TBadInput{
          Format(Tr("{0} is not expected with {1}"), {Quote(O.Figures[0]), ModeName(O.Mode)})};
    return std::nullopt;
  }
  // Too many figures are caught before any is parsed, naming the fifth. Then each figure is parsed
  // in order, so a bad figure is reported before a short count: for '1 x' the error is about 'x',
  // not about two figures given.
  if (O.Figures.size() > 4)
    return TBadInput{Format(Tr("{0} is one figure too many: expected {1}"),
                            {Quote(O.Figures[4]), "X1 Y1 X2 Y2"})};
  for (size_t I = 0; I < O.Figures.size(); ++I)
    if (auto Bad = ParseFigure(O.Figures[I], O.Segment[I])) return TBadInput{*Bad};
  if (O.Figures.empty())
    return TBadInput{Tr("no segment given: expected X1 Y1 X2 Y2 (try --help)")};
  // Example: '10 20 30' gives "only 3 figures given, up to '30'".
  if (O.Figures.size() < 4)
    return TBadInput{Format(Tr("only {0} figures given, up to {1}: expected X1 Y1 X2 Y2"),
                            {std::to_string(O.Figures.size()), Quote(O.Figures.back())})};
  return std::nullopt;
}
