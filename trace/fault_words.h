// What each known fault (clip_variants.h's KnownFaults, by the names cliptrace --check gives)
// does, in the words of the course: one sentence on the rule it breaks, in the user's language.
#pragma once

#include "geometry/types.h"

#include <string>
#include <string_view>

// Empty for a name that is not a known fault's. R gives the figures of the closed edges.
std::string FaultSentence(std::string_view Name, const TRect &R);
