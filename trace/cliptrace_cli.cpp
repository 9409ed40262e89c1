/*
 * Turns cliptrace's arguments into options, runs the chosen mode and maps the outcome onto an exit
 * status. RunClipTrace first looks for --help and --version. ParseArgs then fills a TOptions and
 * refuses any option its mode does not use. RunMode dispatches the work: it traces one segment,
 * traces --points or --segments line by line, prints an --exam set, or checks answers from a file
 * or from a program run on a generated set. All text output goes through one TOutput, and its
 * failure stops the loops and makes the status 1; bad input comes back as a TBadInput whose single
 * message goes to Err with status 2. The check modes report through TCheckReport and set AllRight,
 * which decides between 0 and 1.
 */
#include "trace/cliptrace_cli.h"
#include "trace/answer_check.h"
#include "trace/clip_trace.h"
#include "trace/exam.h"
#include "trace/point_lines.h"
#include "trace/run_program.h"
#include "trace/text_io.h"
#include "trace/trace_format.h"
#include "trace/translation.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// The help, one message a paragraph, so that a change to one leaves the others translated.
std::string Usage() {
  const char *const Paragraphs[] = {
      Tr(R"(Usage: cliptrace [--rect L T R B] [--json] X1 Y1 X2 Y2
       cliptrace [--rect L T R B] [--json] --points [FILE]
       cliptrace [--rect L T R B] [--json] --segments [FILE]
       cliptrace --exam [--seed S] [--count N]
       cliptrace --check [--json] [FILE]
       cliptrace --check [--json] [--seed S] [--count N] [--timeout SECONDS] --run -- COMMAND [ARGS]
)"),
      Tr(R"(Prints the passes of Cohen-Sutherland clipping as clipdemo makes them: the region codes,
each move of the outside end with its figures and truncation, the verdict and the clipped
ends in the order the routine leaves them. Makes exercise sets and checks answers to them.
)"),
      Tr(R"(  X1 Y1 X2 Y2      the segment, in pixels of the picture (y grows downward)
  --rect L T R B   the rectangle; the window's visible area 50 50 519 351 by default
  --points [FILE]  one "X Y" point per line, from FILE or standard input ("-"): the segments
                   of that sequence of presses, the first from (0, 0), each later one from
                   the previous point
  --segments [FILE] one "X1 Y1 X2 Y2" segment per line, each traced on its own
  --exam           an exercise set in the --segments format: every kind of segment at least
                   once (when N allows), each with a '#' comment naming its kind; the same
                   set for a seed on every machine
  --seed S         the set's seed, 0 to 18446744073709551615; 1 by default
  --count N        the set's size, 1 to 1000000; 40 by default
  --check [FILE]   reads answers, one a line, "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'" for a visible
                   segment or "X1 Y1 X2 Y2 -> none", or JSON lines as --json writes them, and
                   compares each with clipdemo's. Each wrong answer is shown with the
                   reference, its trace and the known faults that give exactly that answer:
                   floor-division, rounding, floating-point, no-exchange, exchange-undone,
                   edge-order, open-edges, divide-first, overflow
  --run -- COMMAND [ARGS]
                   with --check: runs COMMAND with an exercise set (--seed, --count) on its
                   standard input, one "X1 Y1 X2 Y2" a line, closed after the last, and checks
                   the answer lines it prints, in the order of the input. A crash, a hang, a
                   non-zero status, output that is no answer or more than 64 KiB + 2 KiB a
                   segment all fail the program
  --timeout SECONDS with --run: the program's time limit; 10 by default
  --json           one JSON object per segment, one per line; with --check, one object
  --help           this text
  --version        the version
)"),
      Tr(R"(In the input, blank lines are skipped and '#' starts a comment that runs to the end of the
line; a line may hold at most 4096 bytes.
)"),
      Tr(R"(Region codes are four binary digits, the bits 8 bottom, 4 right, 2 top and 1 left, so that
they read bottom, right, top, left: 1001 is left of and below the rectangle, 0000 inside.
)"),
      Tr(R"(JSON of a segment:
  segment       [[X1,Y1],[X2,Y2]], as given
  rect          [L,T,R,B]
  codes         [C1,C2]: the ends' region codes, 0 to 15, before any pass
  codes_binary  the same as four-digit strings, ["0011","0000"]
  visible       true when a part counts as visible
  clipped       [[X1,Y1],[X2,Y2]], the ends as the routine leaves them, or null
  passes        the passes in order, each with:
    exchanged     true when P1 was inside and the ends were exchanged first
    codes, codes_binary  P1's and P2's codes after any exchange, before the move
    edge          "left", "top", "right" or "bottom": the edge P1 is moved onto
    from          P1's coordinate along that edge before the move (Y for left and right,
                  X for top and bottom)
    delta         P2 - P1 along the edge, on the axis of from
    offset        the edge's line - P1 across the edge (L - X1, T - Y1, R - X1 or B - Y1)
    divisor       P2 - P1 across the edge
    product       delta * offset, exact
    quotient      product / divisor truncated toward zero: the new coordinate is
                  from + quotient
    moved         [X,Y], where P1 lands
    code, code_binary  its region code
)"),
      Tr(R"(JSON of --check, one object:
  checked       the answers checked; with --run, the segments of the set
  right         how many were right
  wrong         each wrong answer: line (of the input, or of the program's output),
                segment, expected and got (the clipped ends, or null when not visible),
                faults (the names, empty when none fits) and differs_from_pass (the
                reference's pass from which its figures lead elsewhere; 0: its first check)
  run           with --run: status (the exit status, or null), signal (the signal that
                ended the program, or null), timed_out, output_limit (true when it was
                killed for that), bad_lines (the first 20 output lines that are no answer,
                each with line and problem), bad_line_count (all of them), missing
                (segments with no answer) and extra (answer lines beyond the set)
)"),
      Tr(R"(Exit status: 0 when done, and for --check when every answer is right; 1 when an answer is
wrong, the program failed, or the output could not be written; 2 on bad input (one line on
standard error naming the line and the token).
)"),
  };
  std::string Text;
  // Every paragraph already ends in a newline, so the extra "\n" before each later one leaves
  // exactly one blank line between paragraphs.
  for (const char *Paragraph : Paragraphs)
    Text += (Text.empty() ? "" : "\n") + std::string(Paragraph);
  return Text;
}

// Bad input: the one line for standard error.
struct TBadInput {
  // Already translated and formatted, without the "cliptrace: " prefix that RunClipTrace adds when
  // it prints it.
  std::string Message;
};

// A token is an option when it starts with '-', has a second character and that character is no
// digit. So "-" alone (standard input) and "-12" (a negative figure) pass as file names or
// figures, while "--" counts as an option.
bool IsOption(const std::string &Token) {
  return Token.size() > 1 && Token[0] == '-' && !(Token[1] >= '0' && Token[1] <= '9');
}

enum class TMode : uint8_t { Segment, Points, Segments, Exam, Check };

// Segment has no option of its own and gets an empty name; SetMode and the checks after
// ParseArgs's loop only name modes that an option set.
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
  return "";
}

// Filled by ParseArgs and read by RunMode. Figures holds the positional tokens until they are
// parsed into Segment or refused in a mode that takes none.
struct TOptions {
  TRect Rect = WindowVisibleArea;
  bool RectGiven = false, Json = false;
  TMode Mode = TMode::Segment;
  std::optional<std::string> File; // absent or "-": standard input
  std::vector<std::string> Figures;
  int32_t Segment[4] = {0, 0, 0, 0}; // X1 Y1 X2 Y2, once the figures are read
  // Absent values fall back where they are used: DefaultExamSeed, DefaultExamCount and 10 seconds.
  std::optional<uint64_t> Seed;
  std::optional<int> Count;
  std::optional<double> Timeout;
  bool Run = false;
  std::vector<std::string> Command;
};

// Problem is the message's pattern, translated, with {0} for the token.
template <class T>
std::optional<TBadInput> ParseNumber(const std::string &Token, T &Value, T Low, T High,
                                     const char *Problem) {
  // Parses into V so that Value stays untouched when the token is refused.
  T V{};
  const auto [Ptr, Ec] = std::from_chars(Token.data(), Token.data() + Token.size(), V);
  // The whole token must be consumed and lie in range. For --count, "12x" stops early and "0" is
  // below 1, and both are refused with the token quoted.
  if (Ec != std::errc() || Ptr != Token.data() + Token.size() || V < Low || V > High)
    return TBadInput{Format(Problem, {Quote(Token)})};
  Value = V;
  return std::nullopt;
}

// One pass over the tokens, then checks of how the options combine; the first problem found is
// returned and nothing after it is examined.
std::optional<TBadInput> ParseArgs(const std::vector<std::string> &Args, TOptions &O) {
  bool Options = true; // until "--"
  // Only one mode option may be given: the same one twice is reported as given twice, and a
  // different second one clashes with the first.
  const auto SetMode = [&O](TMode M) -> std::optional<TBadInput> {
    if (O.Mode == M) return TBadInput{Format(Tr("'{0}' is given twice"), {ModeName(M)})};
    if (O.Mode != TMode::Segment)
      return TBadInput{Format(Tr("'{0}' does not go with '{1}'"), {ModeName(M), ModeName(O.Mode)})};
    O.Mode = M;
    return std::nullopt;
  };
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string &A = Args[I];
    // Once --run is set, "--" or the first non-option token starts the command, and the "--"
    // itself is dropped. For "--check --run -- ./a.out -v", Command is {"./a.out", "-v"}, so "-v"
    // is never read as cliptrace's option.
    if (O.Run && (!Options || A == "--" || !IsOption(A))) {
      // The program's command, to the end.
      O.Command.assign(Args.begin() + static_cast<long>(I) + (Options && A == "--" ? 1 : 0),
                       Args.end());
      // Reached when "--" is the last token.
      if (O.Command.empty()) return TBadInput{Tr("'--run' needs a command after '--'")};
      break;
    }
    // Only --check without --run reads answers from a file; with --run the answers come from the
    // program's output.
    const bool TakesFile =
        O.Mode == TMode::Points || O.Mode == TMode::Segments || (O.Mode == TMode::Check && !O.Run);
    // Only the first positional token becomes the file, and only if no figure came before it. A
    // second one lands in Figures and is refused after the loop.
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
      // The four sides are read in the order L T R B. Negative figures pass the IsOption test, so
      // "--rect -10 -10 100 100" works.
      int32_t *Sides[4] = {&O.Rect.Left, &O.Rect.Top, &O.Rect.Right, &O.Rect.Bottom};
      for (int32_t *Side : Sides) {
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
      // None of these three options may repeat.
      if ((A == "--seed" && O.Seed) || (A == "--count" && O.Count) ||
          (A == "--timeout" && O.Timeout))
        return TBadInput{Format(Tr("'{0}' is given twice"), {A})};
      // The value is taken without the IsOption test, so "--seed -1" reaches ParseNumber and is
      // refused there.
      if (++I >= Args.size()) return TBadInput{Format(Tr("'{0}' needs a value"), {A})};
      if (A == "--seed") {
        uint64_t Seed = 0;
        if (auto Bad = ParseNumber<uint64_t>(Args[I], Seed, 0, UINT64_MAX,
                                             Tr("{0} is not a value for --seed")))
          return Bad;
        O.Seed = Seed;
      } else if (A == "--count") {
        int Count = 0;
        if (auto Bad = ParseNumber(Args[I], Count, 1, MaxExamCount,
                                   Tr("{0} is not a value for --count (1 to 1000000)")))
          return Bad;
        O.Count = Count;
      } else {
        double Seconds = 0;
        // The time limit must be between one millisecond and one day.
        if (auto Bad = ParseNumber(Args[I], Seconds, 0.001, 86400.0,
                                   Tr("{0} is not a value for --timeout (seconds)")))
          return Bad;
        O.Timeout = Seconds;
      }
    } else if (A == "--run") {
      if (O.Run) return TBadInput{Format(Tr("'{0}' is given twice"), {"--run"})};
      O.Run = true;
    } else {
      return TBadInput{Format(Tr("unknown option {0} (try --help)"), {Quote(A)})};
    }
  }
  // Nothing given is silently dropped: each option goes with its mode or is refused.
  if (O.Run && O.Mode != TMode::Check) return TBadInput{Tr("'--run' goes only with --check")};
  // Reached when --run was the last token, or only options followed it.
  if (O.Run && O.Command.empty()) return TBadInput{Tr("'--run' needs a command after '--'")};
  if (O.Run && O.File)
    return TBadInput{Format(Tr("{0} is not expected with --check --run"), {Quote(*O.File)})};
  // A set is generated only for --exam and --check --run, the only places where the seed and the
  // count matter.
  const bool MakesSet = O.Mode == TMode::Exam || O.Run;
  if (O.Seed && !MakesSet) return TBadInput{Tr("'--seed' goes only with --exam or --check --run")};
  if (O.Count && !MakesSet)
    return TBadInput{Tr("'--count' goes only with --exam or --check --run")};
  if (O.Timeout && !O.Run) return TBadInput{Tr("'--timeout' goes only with --check --run")};
  // Exercises and checks always use WindowVisibleArea, whatever --rect says, so a different
  // rectangle is refused instead of being ignored.
  if (O.RectGiven && (O.Mode == TMode::Exam || O.Mode == TMode::Check))
    return TBadInput{
        Format(Tr("'--rect' does not go with {0}: exercises are clipped against the window's "
                  "visible area"),
               {ModeName(O.Mode)})};
  if (O.Json && O.Mode == TMode::Exam)
    return TBadInput{Tr("'--json' does not go with --exam, whose set is in the --segments format")};
  // The modes other than Segment take no figures; the first stray token is the one named.
  if (O.Mode != TMode::Segment) {
    if (!O.Figures.empty())
      return TBadInput{
          Format(Tr("{0} is not expected with {1}"), {Quote(O.Figures[0]), ModeName(O.Mode)})};
    return std::nullopt;
  }
  // Too many figures is checked first, then each figure is parsed, then too few. So "1 2 x" names
  // "x" as a bad figure before the count is questioned.
  if (O.Figures.size() > 4)
    return TBadInput{Format(Tr("{0} is one figure too many: expected {1}"),
                            {Quote(O.Figures[4]), "X1 Y1 X2 Y2"})};
  for (size_t I = 0; I < O.Figures.size(); ++I)
    if (auto Bad = ParseFigure(O.Figures[I], O.Segment[I])) return TBadInput{*Bad};
  if (O.Figures.empty())
    return TBadInput{Tr("no segment given: expected X1 Y1 X2 Y2 (try --help)")};
  // Names the last figure given: "3 4" reports two figures, up to '4'.
  if (O.Figures.size() < 4)
    return TBadInput{Format(Tr("only {0} figures given, up to {1}: expected X1 Y1 X2 Y2"),
                            {std::to_string(O.Figures.size()), Quote(O.Figures.back())})};
  return std::nullopt;
}

// JSON output is one line per segment with no separators. Text traces are separated by a blank
// line, so First is true only for the first segment.
void Print(const TOptions &O, const TSegment &S, bool First, TOutput &Out) {
  const TClipTrace Trace = TraceClipSegment(S, O.Rect);
  if (O.Json) {
    Out << TraceJson(Trace) << "\n";
  } else {
    if (!First) Out << "\n";
    Out << TraceText(Trace);
  }
}

std::string AtLine(long Line, const std::string &Problem) {
  return Format(Tr("line {0}: {1}"), {std::to_string(Line), Problem});
}

// --points and --segments: one trace per line, streamed. What came before a bad line stays
// printed.
std::optional<TBadInput> RunLines(const TOptions &O, TLineReader &Reader, TOutput &Out) {
  // With --points "10 20" then "30 40", the segments are (0, 0)-(10, 20) and then (10, 20)-(30,
  // 40).
  TPoint Last{0, 0}; // as the window starts
  bool First = true;
  std::string Line, Bad;
  // Stops reading once a write has failed, so a closed pipe does not make it read the rest of the
  // input.
  while (!Out.Failed() && Reader.Next(Line)) {
    int32_t F[4];
    const bool Points = O.Mode == TMode::Points;
    // A false result with Bad left empty is a blank or comment-only line, which is skipped.
    if (!LineFigures(Line, F, Points ? 2 : 4, Points ? "X Y" : "X1 Y1 X2 Y2", Bad)) {
      if (!Bad.empty()) return TBadInput{AtLine(Reader.Number(), Bad)};
      continue;
    }
    const TSegment S = Points ? TSegment{Last, {F[0], F[1]}} : TSegment{{F[0], F[1]}, {F[2], F[3]}};
    Print(O, S, First, Out);
    First = false;
    // Only --points uses Last, as the start of the next segment.
    Last = S.P2;
  }
  // A problem the reader found ends the mode as bad input, after the lines before it have been
  // printed.
  if (!Reader.Problem().empty()) return TBadInput{Reader.Problem()};
  return std::nullopt;
}

void PrintReport(const TOptions &O, const TCheckReport &Report, const std::string &RunJson,
                 const std::string &RunText, TOutput &Out) {
  if (O.Json) {
    Out << Report.JsonOpen() << RunJson << "}\n";
  } else {
    Out << Report.Text();
    if (!RunText.empty()) Out << "\n" << RunText;
  }
}

// Unlike RunLines, nothing is printed until every line has been read, so a bad line yields only
// the error and status 2.
std::optional<TBadInput> RunCheck(const TOptions &O, TLineReader &Reader, TOutput &Out,
                                  bool &AllRight) {
  TCheckReport Report(WindowVisibleArea);
  std::string Line, Problem;
  while (Reader.Next(Line)) {
    TSubmitted Got;
    switch (ParseAnswerLine(Line, Got, Problem)) {
    case TLineKind::Blank:
      break;
    case TLineKind::Bad:
      return TBadInput{AtLine(Reader.Number(), Problem)};
    case TLineKind::Answer:
      Report.Add(Reader.Number(), Got);
      break;
    }
  }
  if (!Reader.Problem().empty()) return TBadInput{Reader.Problem()};
  // An input with only blank or comment lines is bad input, not a pass.
  if (Report.Checked() == 0) return TBadInput{Tr("no answers to check")};
  PrintReport(O, Report, "", "", Out);
  AllRight = Report.Right() == Report.Checked();
  return std::nullopt;
}

// %g drops trailing zeros: 10.0 gives "10" and 0.5 gives "0.5".
std::string SecondsText(double Seconds) {
  char Text[32];
  std::snprintf(Text, sizeof Text, "%g", Seconds);
  return Text;
}

// The signal number, followed by strsignal's description in parentheses when it gives one.
std::string SignalName(int Signal) {
  const char *Name = strsignal(Signal);
  return Name ? Format("{0} ({1})", {std::to_string(Signal), Name}) : std::to_string(Signal);
}

// --check --run: the set to the program, its answers checked line by line in order.
std::optional<TBadInput> RunCheckProgram(const TOptions &O, TOutput &Out, bool &AllRight) {
  const int Count = O.Count.value_or(DefaultExamCount);
  const std::vector<TExamItem> Set =
      MakeExam(O.Seed.value_or(DefaultExamSeed), Count, WindowVisibleArea);
  std::string Input;
  for (const TExamItem &Item : Set) {
    const TSegment &S = Item.Segment;
    Input += std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
             " " + std::to_string(S.P2.Y) + "\n";
  }
  // The output cap grows with the set: for 40 segments it is 65536 + 81920 = 147456 bytes.
  const size_t Limit = 65536 + 2048 * Set.size();
  const TProgramRun Run = RunProgram(O.Command, Input, O.Timeout.value_or(10.0), Limit);
  // A program that could not be started counts as bad input (status 2), not as a wrong program.
  if (!Run.StartProblem.empty()) return TBadInput{Run.StartProblem};
  // The output's problems go into the JSON as they are, so there they stay in English.
  const TEnglishOnly ForPrograms(O.Json);

  TCheckReport Report(WindowVisibleArea);
  std::vector<std::pair<long, std::string>> BadLines;
  size_t Answered = 0;
  long Extra = 0, Number = 0;
  const std::string_view Output = Run.Output;
  // Splits on '\n'. A last line without a newline still counts, and a trailing newline adds no
  // empty line, so "a\nb" and "a\nb\n" both give two lines. Number counts blank lines too, so it
  // matches the program's own line numbers.
  for (size_t Start = 0; Start < Output.size();) {
    size_t End = Output.find('\n', Start);
    if (End == std::string_view::npos) End = Output.size();
    const std::string_view Line = Output.substr(Start, End - Start);
    Start = End + 1;
    ++Number;
    // Over-long lines are refused without parsing, under the same cap that TLineReader keeps for
    // files.
    if (Line.size() > TLineReader::MaxLineBytes) {
      BadLines.emplace_back(Number, Format(Tr("the line is longer than {0} bytes"),
                                           {std::to_string(TLineReader::MaxLineBytes)}));
      continue;
    }
    TSubmitted Got;
    std::string Problem;
    const TLineKind Kind = ParseAnswerLine(Line, Got, Problem);
    if (Kind == TLineKind::Blank) continue;
    if (Kind == TLineKind::Bad) {
      BadLines.emplace_back(Number, Problem);
      continue;
    }
    // Once every segment has an answer, further answer lines only add to Extra.
    if (Answered == Set.size()) {
      ++Extra;
      continue;
    }
    const TSegment &Want = Set[Answered].Segment;
    // Answers must come in the set's order. An answer for another segment is listed as a bad line
    // and takes the expected one's place. If the answer to segment 3 is left out, the answer to 4
    // is compared with 3, each later answer with the segment before its own, and each is listed.
    if (!(Got.Segment == Want)) {
      BadLines.emplace_back(Number,
                            Format(Tr("answers {0}, but segment {1} of the set is {2}"),
                                   {AnswerText({true, Got.Segment}), std::to_string(Answered + 1),
                                    AnswerText({true, Want})}));
      ++Answered; // the segment it should have answered stays unanswered
      continue;
    }
    ++Answered;
    Report.Add(Number, Got);
  }
  // Missing includes segments whose place went to a mismatched answer. CountAll makes the report
  // count the whole set, so any missing answer keeps Right below Checked.
  const long Missing = static_cast<long>(Set.size()) - static_cast<long>(Answered);
  Report.CountAll(static_cast<long>(Set.size()));
  // Junk can run to the output limit; the first lines of it say enough.
  const long BadCount = static_cast<long>(BadLines.size());
  // BadCount was taken before the cut to 20 lines; it feeds bad_line_count and the "more lines"
  // sentence.
  if (BadLines.size() > 20) BadLines.resize(20);

  // Json continues the report's open object, hence the leading comma; PrintReport closes it with
  // "}". Status is null unless the program exited, and a signal of 0 is written as null.
  std::string Text, Json = R"(,"run":{"status":)";
  Json += Run.Exited ? std::to_string(Run.Status) : "null";
  Json += ",\"signal\":" + (Run.Signal ? std::to_string(Run.Signal) : std::string("null"));
  Json += std::string(",\"timed_out\":") + (Run.TimedOut ? "true" : "false");
  Json += std::string(",\"output_limit\":") + (Run.OutputLimit ? "true" : "false");
  Json += ",\"bad_lines\":[";
  for (size_t I = 0; I < BadLines.size(); ++I)
    Json += (I ? "," : "") + std::string("{\"line\":") + std::to_string(BadLines[I].first) +
            ",\"problem\":" + JsonString(BadLines[I].second) + "}";
  Json += "],\"bad_line_count\":" + std::to_string(BadCount);
  Json += ",\"missing\":" + std::to_string(Missing) + ",\"extra\":" + std::to_string(Extra) + "}";
  // Adds one sentence per run problem to Text; any sentence at all makes the check fail.
  const auto Line = [&Text](const char *Pattern, std::initializer_list<std::string_view> Args) {
    Text += Format(Pattern, Args) + "\n";
  };
  if (Run.TimedOut)
    Line(Tr("The program hung: it was stopped at its time limit of {0} s."),
         {SecondsText(O.Timeout.value_or(10.0))});
  if (Run.OutputLimit)
    Line(Tr("The program printed more than {0} bytes and was stopped."), {std::to_string(Limit)});
  if (Run.Signal)
    Line(Tr("The program crashed: it was ended by signal {0}."), {SignalName(Run.Signal)});
  if (Run.Exited && Run.Status != 0)
    Line(Tr("The program ended with status {0}, not 0."), {std::to_string(Run.Status)});
  for (const auto &[Number, Problem] : BadLines)
    Line(Tr("Line {0} of its output is garbage: {1}"), {std::to_string(Number), Problem});
  if (BadCount > static_cast<long>(BadLines.size()))
    Line(Tr("And {0} more lines of garbage."),
         {std::to_string(BadCount - static_cast<long>(BadLines.size()))});
  if (Missing > 0)
    Line(Tr("It gave no answer for {0} of the {1} segments."),
         {std::to_string(Missing), std::to_string(Set.size())});
  if (Extra > 0) Line(Tr("It printed {0} answer lines beyond the set."), {std::to_string(Extra)});
  PrintReport(O, Report, Json, Text, Out);
  // Everything is right only when no run problem was written and every checked answer matched.
  AllRight = Text.empty() && Report.Right() == Report.Checked();
  return std::nullopt;
}

std::optional<TBadInput> RunMode(const TOptions &O, TByteSource &In, TOutput &Out, bool &AllRight) {
  if (O.Mode == TMode::Segment) {
    // ParseArgs has already parsed and counted these four figures.
    const int32_t *V = O.Segment;
    Print(O, {{V[0], V[1]}, {V[2], V[3]}}, true, Out);
    return std::nullopt;
  }
  if (O.Mode == TMode::Exam) {
    // The two header lines start with '#', so the printed set can be read back with --segments or
    // answered line by line, since comments are skipped.
    const uint64_t Seed = O.Seed.value_or(DefaultExamSeed);
    const int Count = O.Count.value_or(DefaultExamCount);
    // The comments are for people, so they follow the language; the segments never do.
    Out << "# cliptrace --exam --seed " << std::to_string(Seed) << " --count "
        << std::to_string(Count) << "\n# "
        << Tr("Answer each line with: X1 Y1 X2 Y2 -> X1' Y1' X2' Y2' (the clipped ends in the "
              "order the routine leaves them), or X1 Y1 X2 Y2 -> none")
        << "\n";
    for (const TExamItem &Item : MakeExam(Seed, Count, WindowVisibleArea)) {
      // Stops writing once a write has failed.
      if (Out.Failed()) break;
      Out << ExamLine(Item) << "\n";
    }
    return std::nullopt;
  }
  // --run reads no file; ParseArgs has already refused one.
  if (O.Run) return RunCheckProgram(O, Out, AllRight);
  std::unique_ptr<TByteSource> File;
  // An absent file or "-" means In.
  if (O.File && *O.File != "-") {
    std::string Problem;
    File = OpenFileSource(*O.File, Problem);
    if (!File) return TBadInput{Problem};
  }
  TLineReader Reader(File ? *File : In, &Out);
  if (O.Mode == TMode::Check) return RunCheck(O, Reader, Out, AllRight);
  return RunLines(O, Reader, Out);
}

} // namespace

int RunClipTrace(const std::vector<std::string> &Args, TByteSource &In, TByteSink &Out,
                 std::ostream &Err) {
  TOutput Output(Out);
  // A failed write ends the work at once with status 1; a broken pipe ends it quietly.
  const auto Finish = [&](int Status) {
    if (Output.Flush()) return Status;
    if (auto Message = WriteFailureMessage(Output.Error()))
      Err << "cliptrace: " << *Message << "\n";
    return 1;
  };
  // --help and --version are looked for before parsing, so they win over any other problem in the
  // arguments. Tokens after "--" belong to the program under --run and are not examined.
  for (const std::string &A : Args) {
    if (A == "--") break;
    if (A == "--help" || A == "-h") {
      Output << Usage();
      return Finish(0);
    }
    if (A == "--version") {
      Output << "cliptrace " << CLIPDEMO_VERSION << "\n";
      return Finish(0);
    }
  }
  TOptions O;
  std::optional<TBadInput> Bad = ParseArgs(Args, O);
  bool AllRight = true;
  // RunMode runs only when the arguments parsed.
  if (!Bad) Bad = RunMode(O, In, Output, AllRight);
  // A failed write gives status 1 even when there was also bad input; status 2 is returned only
  // when all output was written.
  if (Output.Failed() || !Output.Flush()) return Finish(1);
  if (Bad) {
    Err << "cliptrace: " << Bad->Message << "\n";
    return 2;
  }
  // AllRight stays true in the modes that check no answers, so these end with 0.
  return AllRight ? 0 : 1;
}

// Wraps the standard streams in the byte source and sink that the main overload reads and writes.
int RunClipTrace(const std::vector<std::string> &Args, std::istream &In, std::ostream &Out,
                 std::ostream &Err) {
  TStreamSource Source(In);
  TStreamSink Sink(Out);
  return RunClipTrace(Args, Source, Sink, Err);
}
