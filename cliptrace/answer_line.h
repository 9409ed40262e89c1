// Reading a student's answer line, which is untrusted input: "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'",
// "X1 Y1 X2 Y2 -> none", or a JSON object with "segment", "visible" and "clipped" as --json
// writes it, read by the JSON library's parser.
#pragma once

#include "trace/clip_variants.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TSubmitted {
  TSegment Segment;
  TAnswer Answer;
};

enum class TLineKind : uint8_t { Blank, Answer, Bad };

// Blank and comment lines hold no answer. A bad line sets Problem, the words for the report
// after "line N: ". A JSON line is refused as a whole when it is not valid UTF-8, nests deeper
// than MaxJsonDepth, gives a key twice in one object, or holds a number too large for a double,
// wherever in the line that is; the parser stops at the first of them.
TLineKind ParseAnswerLine(std::string_view Line, TSubmitted &Got, std::string &Problem);

// An answer nests three deep; what nests deeper is no answer.
inline constexpr int MaxJsonDepth = 16;

// "55 351 200 150", or "none".
std::string AnswerText(const TAnswer &A);
