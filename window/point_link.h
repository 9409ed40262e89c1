// The points of a page's address: index.html#points=X,Y;X,Y;... names a sequence of presses,
// so that one link shows everyone the same scene.
#pragma once

#include "geometry/types.h"

#include <optional>
#include <string_view>
#include <vector>

// The points of Fragment, the address's part after '#': "points=" then X,Y pairs, decimal
// int32 with an optional '-', separated by ';' ("points=" alone holds none). An empty fragment
// holds none either. Anything else, even one stray character, is no sequence: null.
std::optional<std::vector<TPoint>> PointsOfLink(std::string_view Fragment);
