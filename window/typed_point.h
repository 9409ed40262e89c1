// A point typed by the pass view's user: two integers, X then Y, apart by spaces or by a comma
// with spaces around it or not ("100 200", "100, 200", " 100 ,200 "). Nothing else: no other
// separators, no fractions, no third number, no sign but a leading minus.
#pragma once

#include "geometry/types.h"

#include <optional>
#include <string_view>

// The point, or nullopt when Text is not one (or a number does not fit 32 bits).
std::optional<TPoint> ParseTypedPoint(std::string_view Text);
