/*
 * Parses typed text into two int32 values by skipping spaces and tabs and cutting words at a space
 * or comma. Each word must convert whole. Parsing stops at the first problem, keeping the
 * offending word, which TypedPointProblemText turns into a translated, shortened message.
 */
#include "window/typed_point.h"
#include "trace/translation.h"

#include <charconv>
#include <cstdint>

namespace {

bool IsSpace(char C) {
  return C == ' ' || C == '\t';
}

void SkipSpaces(std::string_view &Text) {
  while (!Text.empty() && IsSpace(Text.front())) Text.remove_prefix(1);
}

// The word at the front of Text, taken off it: up to a space or a comma, or the comma itself
// where a number should stand.
std::string_view TakeWord(std::string_view &Text) {
  size_t End = 0;
  while (End < Text.size() && !IsSpace(Text[End]) && Text[End] != ',') ++End;
  // A comma standing where a number belongs becomes a one-character word, so ",5" is reported as
  // NotANumber with token ",".
  if (End == 0 && !Text.empty()) End = 1;
  const std::string_view Word = Text.substr(0, End);
  Text.remove_prefix(End);
  return Word;
}

// A whole decimal int32, the word all digits but a leading minus.
std::optional<int32_t> Integer(std::string_view Word) {
  int32_t Value = 0;
  const char *End = Word.data() + Word.size();
  const auto [Stop, Error] = std::from_chars(Word.data(), End, Value);
  // from_chars refuses a leading plus and out-of-range values, and Stop != End refuses trailing
  // characters such as "12a".
  if (Error != std::errc() || Stop != End || Word.empty()) return std::nullopt;
  return Value;
}

TTypedPoint Problem(TTypedPointProblem Kind, std::string_view Token = {}) {
  return {std::nullopt, Kind, std::string(Token)};
}

// At most Limit bytes of Word, not cutting a UTF-8 character, with "…" when cut.
std::string Shortened(const std::string &Word, size_t Limit = 24) {
  if (Word.size() <= Limit) return Word;
  size_t End = Limit;
  while (End > 0 && (static_cast<unsigned char>(Word[End]) & 0xC0) == 0x80) --End;
  return Word.substr(0, End) + "…";
}

} // namespace

TTypedPoint ParseTypedPoint(std::string_view Text) {
  SkipSpaces(Text);
  if (Text.empty()) return Problem(TTypedPointProblem::NoNumbers);
  const std::string_view XWord = TakeWord(Text);
  const std::optional<int32_t> X = Integer(XWord);
  if (!X) return Problem(TTypedPointProblem::NotANumber, XWord);
  SkipSpaces(Text);
  // Only one comma is taken: "1,,2" reports the second comma as NotANumber.
  if (!Text.empty() && Text.front() == ',') {
    Text.remove_prefix(1);
    SkipSpaces(Text);
  }
  // Both "5" and "5," end here.
  if (Text.empty()) return Problem(TTypedPointProblem::SecondMissing);
  const std::string_view YWord = TakeWord(Text);
  const std::optional<int32_t> Y = Integer(YWord);
  if (!Y) return Problem(TTypedPointProblem::NotANumber, YWord);
  SkipSpaces(Text);
  // Only the first extra word is named.
  if (!Text.empty()) return Problem(TTypedPointProblem::OneTooMany, TakeWord(Text));
  return {TPoint{*X, *Y}, TTypedPointProblem::None, {}};
}

std::string TypedPointProblemText(const TTypedPoint &Typed) {
  switch (Typed.Problem) {
  case TTypedPointProblem::None:
    return "";
  case TTypedPointProblem::NoNumbers:
    return Tr("Two integers: X Y");
  case TTypedPointProblem::NotANumber:
    return Format(Tr("Two integers: X Y; \"{0}\" is not a whole number from -2147483648 to "
                     "2147483647"),
                  {Shortened(Typed.Token)});
  case TTypedPointProblem::SecondMissing:
    return Tr("Two integers: X Y; Y is missing");
  case TTypedPointProblem::OneTooMany:
    return Format(Tr("Two integers: X Y; \"{0}\" is one too many"), {Shortened(Typed.Token)});
  }
  // Reached only for a value outside the listed enumerators.
  return "";
}
