// The page's address for the practice: index.html#practice deals from a new seed,
// #practice=SEED from the exercise set of SEED, as cliptrace --exam --seed SEED makes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TPracticeLink {
  std::optional<uint64_t> Seed; // none: a new seed, or one that could not be read
};

// The practice Fragment (the address's part after '#') asks for: "practice", or "practice="
// and a seed of 1 to 20 decimal digits up to 18446744073709551615. A fragment that starts
// "practice=" with anything else is still the practice, with no seed. Anything else: null.
std::optional<TPracticeLink> PracticeOfLink(std::string_view Fragment);

// "practice=SEED".
std::string PracticeFragment(uint64_t Seed);
