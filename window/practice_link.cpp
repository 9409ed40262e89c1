/*
 * Reads and writes the practice part of a page address: "practice" alone, or with "=SEED", where
 * only digits that from_chars fits in uint64_t become the seed.
 */
#include "window/practice_link.h"

#include <charconv>
#include <system_error>

std::optional<TPracticeLink> PracticeOfLink(std::string_view Fragment) {
  constexpr std::string_view Key = "practice";
  if (Fragment.substr(0, Key.size()) != Key) return std::nullopt;
  std::string_view Rest = Fragment.substr(Key.size());
  TPracticeLink Link;
  if (Rest.empty()) return Link;
  if (Rest[0] != '=') return std::nullopt; // "practices" is some other fragment
  Rest.remove_prefix(1);
  uint64_t Seed = 0;
  // The digit check alone lets "18446744073709551616" through, but from_chars reports it out of
  // range, so Seed stays empty.
  if (!Rest.empty() && Rest.size() <= 20 &&
      Rest.find_first_not_of("0123456789") == std::string_view::npos) {
    const auto [Ptr, Ec] = std::from_chars(Rest.data(), Rest.data() + Rest.size(), Seed);
    if (Ec == std::errc() && Ptr == Rest.data() + Rest.size()) Link.Seed = Seed;
  }
  return Link;
}

std::string PracticeFragment(uint64_t Seed) {
  return "practice=" + std::to_string(Seed);
}
