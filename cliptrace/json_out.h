// The JSON cliptrace writes, built with the JSON library (Debian's nlohmann-json3-dev). Objects
// keep their keys in the order they are set, as the schema's readers have always seen them, and
// integers are 128-bit, so that a product of two 33-bit differences is written in full. The
// library needs __int128 to be an integer type to the standard library, as it is in GNU mode:
// the targets that include this header are built with C++ extensions on (cliptrace/CMakeLists.txt).
#pragma once

#include "geometry/types.h"
#include "geometry/wide_int.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

__extension__ typedef unsigned __int128 UInt128; // NOLINT(modernize-use-using): as Int128

using TJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, Int128,
                                   UInt128, double>;

// [X,Y] and [[X1,Y1],[X2,Y2]].
TJson PointJson(const TPoint &P);
TJson SegmentJson(const TSegment &S);

// One line, no blanks. Every string cliptrace writes is valid UTF-8 (what comes from outside
// is escaped first); a byte that is not would be replaced rather than end the program.
std::string JsonText(const TJson &Value);

// `"Key":`, the key as the library writes it, for an object written piece by piece where a
// long list streams into it (see TSpool): the values are still the library's.
std::string JsonKey(const char *Key);
