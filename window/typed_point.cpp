#include "window/typed_point.h"

#include <charconv>
#include <cstdint>

namespace {

bool IsSpace(char C) {
  return C == ' ' || C == '\t';
}

void SkipSpaces(std::string_view &Text) {
  while (!Text.empty() && IsSpace(Text.front())) Text.remove_prefix(1);
}

// A decimal integer at the front of Text, taken off it.
std::optional<int32_t> TakeInteger(std::string_view &Text) {
  int32_t Value = 0;
  const char *End = Text.data() + Text.size();
  const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
  if (Error != std::errc() || Stop == Text.data()) return std::nullopt;
  Text.remove_prefix(static_cast<size_t>(Stop - Text.data()));
  return Value;
}

} // namespace

std::optional<TPoint> ParseTypedPoint(std::string_view Text) {
  SkipSpaces(Text);
  const std::optional<int32_t> X = TakeInteger(Text);
  if (!X) return std::nullopt;
  const bool Spaced = !Text.empty() && IsSpace(Text.front());
  SkipSpaces(Text);
  const bool Comma = !Text.empty() && Text.front() == ',';
  if (Comma) Text.remove_prefix(1);
  if (!Spaced && !Comma) return std::nullopt; // "12-3" is no pair
  SkipSpaces(Text);
  const std::optional<int32_t> Y = TakeInteger(Text);
  if (!Y) return std::nullopt;
  SkipSpaces(Text);
  if (!Text.empty()) return std::nullopt;
  return TPoint{*X, *Y};
}
