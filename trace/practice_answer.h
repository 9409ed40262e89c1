// The practice's answers: what each kind of question asks for, reading what a student typed,
// and writing an answer the way it is typed. Typed text is anyone's: any bytes, bounded.
#pragma once

#include "geometry/clipping.h"
#include "geometry/types.h"
#include "trace/clip_variants.h"
#include "trace/variant_trace.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// In the method's order: the codes of both ends, the first test, then for each pass the
// exchange, the edge, P1's new place and its new code, and last the verdict.
enum class TQuestionKind : uint8_t { Codes, Test, Exchange, Edge, Moved, Code, Verdict };

// "codes", "test", "exchange", "edge", "moved", "code", "verdict": the same in every language.
const char *QuestionKindName(TQuestionKind Kind);

// One answer; the fields its kind names count, the others stay as they are.
struct TPracticeAnswer {
  TQuestionKind Kind = TQuestionKind::Codes;
  TRegionCode C1 = 0, C2 = 0; // Codes: both; Code: C1
  TFirstTest Test = TFirstTest::Visible;
  bool Yes = false; // Exchange
  TEdge Edge = TEdge::Left;
  TPoint Point;    // Moved
  TAnswer Clipped; // Verdict
};

bool SameAnswer(const TPracticeAnswer &A, const TPracticeAnswer &B);

// Longer input is no answer; the longest one, a verdict of four int32, takes 47 bytes.
inline constexpr size_t MaxTypedAnswer = 200;

// What Text answers to a question of Kind, or nullopt when it is no answer of that kind.
// Letters in either case; blanks and commas apart. Codes "0001 1000", a code "1000"; the test
// "visible", "invisible", "passes" (or «видим», «невидим», «проходы»); the exchange "yes", "no"
// («да», «нет»); the edge "left", "top", "right", "bottom" («левая», «верхняя», «правая»,
// «нижняя»); a point "X Y"; the verdict "X1 Y1 X2 Y2" or "none" («нет»). A choice may also be
// given by its number among Choices, from 1.
std::optional<TPracticeAnswer> ParsePracticeAnswer(TQuestionKind Kind, std::string_view Text);

// The answer as it would be typed in English: what Copy answers and the page's tests use.
std::string PracticeAnswerText(const TPracticeAnswer &A);
// The same in the user's language, for the feedback.
std::string PracticeAnswerWords(const TPracticeAnswer &A);

// The answers a button gives for Kind, in order; none for the figures but the verdict's none.
std::vector<TPracticeAnswer> Choices(TQuestionKind Kind);

// The form an answer of Kind takes, in the user's language: said when what was typed is none.
std::string AnswerForm(TQuestionKind Kind);
