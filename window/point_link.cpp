#include "window/point_link.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

// A whole int32 of Text: digits with an optional leading '-', no '+', no blanks.
bool Figure(std::string_view Text, int32_t &Value) {
  if (Text.empty() || Text[0] == '+') return false;
  const char *End = Text.data() + Text.size();
  const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
  return Ec == std::errc() && Ptr == End;
}

} // namespace

std::optional<std::vector<TPoint>> PointsOfLink(std::string_view Fragment) {
  std::vector<TPoint> Points;
  if (Fragment.empty()) return Points;
  constexpr std::string_view Key = "points=";
  if (Fragment.substr(0, Key.size()) != Key) return std::nullopt;
  std::string_view Rest = Fragment.substr(Key.size());
  if (Rest.empty()) return Points;
  for (;;) {
    const size_t End = Rest.find(';');
    const std::string_view Pair = Rest.substr(0, End);
    const size_t Comma = Pair.find(',');
    TPoint P;
    if (Comma == std::string_view::npos || !Figure(Pair.substr(0, Comma), P.X) ||
        !Figure(Pair.substr(Comma + 1), P.Y))
      return std::nullopt;
    Points.push_back(P);
    if (End == std::string_view::npos) return Points;
    Rest.remove_prefix(End + 1);
  }
}
