// Reading a student's answer line, which is untrusted input: "X1 Y1 X2 Y2 -> X1' Y1' X2' Y2'",
// "X1 Y1 X2 Y2 -> none", or a JSON object with "segment", "visible" and "clipped" as --json
// writes it, read by the JSON library's parser.
#pragma once

#include "trace/clip_variants.h"

#include <cstdint>
#include <string>
#include <string_view>

struct TSubmitted {
  TSegment Segment; // as the line gives it; unset for a bare answer
  TAnswer Answer;
  bool Bare = false;        // the answer alone, for the segment expected next
  bool SegmentRead = false; // Segment was read, though the rest of a bad line was not
};

enum class TLineKind : uint8_t { Blank, Answer, Bad };

// Blank and comment lines hold no answer. A bad line sets Problem, the words for the report
// after "line N: ". A JSON line is refused as a whole when it is not valid UTF-8, nests deeper
// than MaxJsonDepth, gives a key twice in one object, or holds a number too large for a double,
// wherever in the line that is; the parser stops at the first of them. With Bare, the clipped
// ends alone ("X1' Y1' X2' Y2'") or "none" alone is an answer too, where the answers are tied
// to a set in its order.
TLineKind ParseAnswerLine(std::string_view Line, TSubmitted &Got, std::string &Problem,
                          bool Bare = false);

// An answer nests three deep; what nests deeper is no answer.
inline constexpr int MaxJsonDepth = 16;

// "55 351 200 150", or "none".
std::string AnswerText(const TAnswer &A);
