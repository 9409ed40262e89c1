// A point typed by the pass view's user: two integers, X then Y, apart by spaces or by a comma
// with spaces around it or not ("100 200", "100, 200", " 100 ,200 "). Nothing else: no other
// separators, no fractions, no third number, no sign but a leading minus. Any 32-bit values,
// as a press held outside the picture gives them.
#pragma once

#include "geometry/types.h"

#include <optional>
#include <string>
#include <string_view>

enum class TTypedPointProblem { None, NoNumbers, NotANumber, SecondMissing, OneTooMany };

struct TTypedPoint {
  std::optional<TPoint> Point; // set when Problem is None
  TTypedPointProblem Problem = TTypedPointProblem::None;
  std::string Token; // the word that is wrong, as typed, for NotANumber and OneTooMany
};

TTypedPoint ParseTypedPoint(std::string_view Text);

// What the refusal says, in the user's language, naming the wrong word, cut to a few
// characters (typed text may be anything, of any length).
std::string TypedPointProblemText(const TTypedPoint &Typed);
