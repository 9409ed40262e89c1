/*
 * Reads lines of whitespace-separated decimal int32 figures. ParseFigure checks one token, and
 * LineFigures fills a fixed number of slots from one line. ReadPoints runs LineFigures with two
 * slots over each line of a byte source, collecting points and stopping at the first bad line.
 * ReadPointFile only chooses the source, standard input or an opened file, and then hands over to
 * ReadPoints.
 */
#include "trace/point_lines.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <charconv>
#include <memory>
#include <system_error>

std::optional<std::string> ParseFigure(std::string_view Token, int32_t &Value) {
  const char *End = Token.data() + Token.size();
  const auto [Ptr, Ec] = std::from_chars(Token.data(), End, Value);
  // Range is tested before the other failures, so a figure too large for 32 bits gets its own
  // message rather than "not an integer".
  if (Ec == std::errc::result_out_of_range)
    return Format(Tr("{0} is outside the 32-bit range -2147483648 to 2147483647"), {Quote(Token)});
  // Ptr != End refuses a token that from_chars reads only in part, such as 12x.
  if (Ec != std::errc() || Ptr != End || Token.empty())
    return Format(Tr("{0} is not an integer"), {Quote(Token)});
  return std::nullopt;
}

bool LineFigures(std::string_view Line, int32_t *Slots, size_t Count, const char *Expected,
                 std::string &Bad) {
  std::string_view Rest = WithoutComment(Line), Token;
  size_t Got = 0;
  while (NextToken(Rest, Token)) {
    // A figure beyond Count is refused as soon as it is met, before it is parsed, so the message
    // quotes the extra token.
    if (Got == Count) {
      Bad = Format(Tr("{0} is one figure too many: expected {1}"), {Quote(Token), Expected});
      return false;
    }
    if (auto Problem = ParseFigure(Token, Slots[Got])) {
      Bad = *Problem;
      return false;
    }
    ++Got;
  }
  // A blank or comment-only line leaves Bad untouched, and ReadPoints relies on this: Bad is set
  // only just before a failing return, so it is empty whenever a line is skipped.
  if (Got == 0) return false;
  if (Got < Count) {
    Bad = Count == 2
              ? Format(Tr("{0} stands alone: expected X Y"), {Quote(Token)})
              : Format(Tr("only {0} figures: expected {1}"), {std::to_string(Got), Expected});
    return false;
  }
  return true;
}

std::optional<std::string> ReadPoints(TByteSource &Source, std::vector<TPoint> &Points) {
  TLineReader Reader(Source);
  std::string Line, Bad;
  while (Reader.Next(Line)) {
    int32_t F[2];
    if (LineFigures(Line, F, 2, "X Y", Bad)) {
      Points.push_back({F[0], F[1]});
    } else if (!Bad.empty()) {
      return Format("{0}: {1}", {Source.Name(), Format(Tr("line {0}: {1}"),
                                                       {std::to_string(Reader.Number()), Bad})});
    }
  }
  // The reader stopping with no problem means the whole source was read.
  if (Reader.Problem().empty()) return std::nullopt;
  // A failed read names the source itself; a line too long does not.
  if (Source.Error() != 0) return Reader.Problem();
  return Format("{0}: {1}", {Source.Name(), Reader.Problem()});
}

std::optional<std::string> ReadPointFile(const std::string &Path, std::vector<TPoint> &Points) {
  if (Path == "-") {
    TFdSource In(0, Tr("standard input"));
    return ReadPoints(In, Points);
  }
  std::string Problem;
  const std::unique_ptr<TByteSource> File = OpenFileSource(Path, Problem);
  if (!File) return Problem;
  return ReadPoints(*File, Points);
}
