#include "trace/cliptrace_cli.h"
#include "trace/clip_trace.h"
#include "trace/trace_format.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

const char *const Usage = R"(Usage: cliptrace [--rect L T R B] [--json] X1 Y1 X2 Y2
       cliptrace [--rect L T R B] [--json] --points [FILE]

Prints the passes of Cohen-Sutherland clipping as clipdemo makes them: the region codes,
each move of the outside end with its figures and truncation, the verdict and the clipped
ends in the order the routine leaves them.

  X1 Y1 X2 Y2    the segment, in pixels of the picture (y grows downward)
  --rect L T R B the rectangle; the window's visible area 50 50 519 351 by default
  --points [FILE] one "X Y" point per line, from FILE or standard input ("-"): the segments
                 of that sequence of presses, the first from (0, 0), each later one from the
                 previous point
  --json         one JSON object per segment, one per line
  --help         this text
  --version      the version

Exit status: 0 when done, 2 on bad input (one line on standard error).
)";

// Bad input: the one line for standard error.
struct TBadInput {
  std::string Message;
};

bool IsOption(const std::string &Token) {
  return Token.size() > 1 && Token[0] == '-' && !(Token[1] >= '0' && Token[1] <= '9');
}

// A figure: an int32 in decimal, the whole token.
std::optional<TBadInput> ParseFigure(const std::string &Token, int32_t &Value) {
  const char *End = Token.data() + Token.size();
  const auto [Ptr, Ec] = std::from_chars(Token.data(), End, Value);
  if (Ec == std::errc::result_out_of_range)
    return TBadInput{"'" + Token + "' is outside the 32-bit range -2147483648 to 2147483647"};
  if (Ec != std::errc() || Ptr != End || Token.empty())
    return TBadInput{"'" + Token + "' is not an integer"};
  return std::nullopt;
}

struct TOptions {
  TRect Rect = WindowVisibleArea;
  bool Json = false;
  bool Points = false;
  std::string File; // empty or "-": standard input
  std::vector<std::string> Figures;
  int32_t Segment[4] = {0, 0, 0, 0}; // X1 Y1 X2 Y2, once the figures are read
};

std::optional<TBadInput> ParseArgs(const std::vector<std::string> &Args, TOptions &O) {
  bool Options = true; // until "--"
  for (size_t I = 0; I < Args.size(); ++I) {
    const std::string &A = Args[I];
    if (!Options || !IsOption(A)) {
      if (O.Points) return TBadInput{"'" + A + "' is not expected with --points"};
      O.Figures.push_back(A);
    } else if (A == "--") {
      Options = false;
    } else if (A == "--json") {
      O.Json = true;
    } else if (A == "--rect") {
      int32_t *Sides[4] = {&O.Rect.Left, &O.Rect.Top, &O.Rect.Right, &O.Rect.Bottom};
      for (int32_t *Side : Sides) {
        if (++I >= Args.size() || IsOption(Args[I]))
          return TBadInput{"'--rect' needs four figures L T R B"};
        if (auto Bad = ParseFigure(Args[I], *Side)) return Bad;
      }
    } else if (A == "--points") {
      O.Points = true;
      if (I + 1 < Args.size() && !IsOption(Args[I + 1])) O.File = Args[++I];
    } else {
      return TBadInput{"unknown option '" + A + "' (try --help)"};
    }
  }
  if (O.Points) return std::nullopt;
  if (O.Figures.size() > 4)
    return TBadInput{"'" + O.Figures[4] + "' is one figure too many: expected X1 Y1 X2 Y2"};
  for (size_t I = 0; I < O.Figures.size(); ++I)
    if (auto Bad = ParseFigure(O.Figures[I], O.Segment[I])) return Bad;
  if (O.Figures.empty()) return TBadInput{"no segment given: expected X1 Y1 X2 Y2 (try --help)"};
  if (O.Figures.size() < 4)
    return TBadInput{"only " + std::to_string(O.Figures.size()) + " figures given, up to '" +
                     O.Figures.back() + "': expected X1 Y1 X2 Y2"};
  return std::nullopt;
}

void Print(const TOptions &O, const TSegment &S, bool First, std::ostream &Out) {
  const TClipTrace Trace = TraceClipSegment(S, O.Rect);
  if (O.Json) {
    Out << TraceJson(Trace) << '\n';
  } else {
    if (!First) Out << '\n';
    Out << TraceText(Trace);
  }
  Out.flush(); // what was printed before a bad line stays printed
}

// One point per line; blank lines are skipped. Returns the bad line's message, if any.
std::optional<TBadInput> RunPoints(const TOptions &O, std::istream &In, std::ostream &Out) {
  TPoint Last{0, 0}; // as the window starts
  std::string Line;
  bool First = true;
  for (int Number = 1; std::getline(In, Line); ++Number) {
    std::istringstream Words(Line);
    std::vector<std::string> Tokens;
    for (std::string W; Words >> W;) Tokens.push_back(W);
    if (Tokens.empty()) continue;
    const std::string Where = "line " + std::to_string(Number) + ": ";
    TPoint P;
    for (size_t I = 0; I < Tokens.size() && I < 2; ++I)
      if (auto Bad = ParseFigure(Tokens[I], I == 0 ? P.X : P.Y))
        return TBadInput{Where + Bad->Message};
    if (Tokens.size() == 1)
      return TBadInput{Where + "'" + Tokens[0] + "' stands alone: expected X Y"};
    if (Tokens.size() > 2)
      return TBadInput{Where + "'" + Tokens[2] + "' is one figure too many: expected X Y"};
    Print(O, {Last, P}, First, Out);
    First = false;
    Last = P;
  }
  return std::nullopt;
}

} // namespace

int RunClipTrace(const std::vector<std::string> &Args, std::istream &In, std::ostream &Out,
                 std::ostream &Err) {
  for (const std::string &A : Args) {
    if (A == "--") break;
    if (A == "--help" || A == "-h") {
      Out << Usage;
      return 0;
    }
    if (A == "--version") {
      Out << "cliptrace " << CLIPDEMO_VERSION << '\n';
      return 0;
    }
  }
  TOptions O;
  std::optional<TBadInput> Bad = ParseArgs(Args, O);
  if (!Bad && O.Points) {
    if (O.File.empty() || O.File == "-") {
      Bad = RunPoints(O, In, Out);
    } else {
      std::ifstream File(O.File);
      if (!File) {
        Err << "cliptrace: cannot open '" << O.File << "'\n";
        return 2;
      }
      Bad = RunPoints(O, File, Out);
    }
  } else if (!Bad) {
    const int32_t *V = O.Segment;
    Print(O, {{V[0], V[1]}, {V[2], V[3]}}, true, Out);
  }
  if (Bad) {
    Err << "cliptrace: " << Bad->Message << '\n';
    return 2;
  }
  return 0;
}
