/*
 * Turns a student's typed or clicked answer to a practice question into a TPracticeAnswer, and
 * back into text. ParsePracticeAnswer lowers the text's case and splits it into tokens. It first
 * tries a single token as a word from Words or as a choice's number from Choices, then reads the
 * kind's typed form: codes, a point or four clipped figures. SameAnswer compares two answers on
 * the fields their kind uses. PracticeAnswerText writes an answer in English words and digits,
 * while PracticeAnswerWords and AnswerForm give the translated words for a button or a hint.
 */
#include "trace/practice_answer.h"

#include "trace/translation.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace {

// Lower case for ASCII and the Russian alphabet (UTF-8 А..Я and Ё); other bytes, valid UTF-8
// or not, stay as they are and simply match no word.
std::string Lowered(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size());
  for (size_t I = 0; I < Text.size(); ++I) {
    const auto B = static_cast<unsigned char>(Text[I]);
    if (B >= 'A' && B <= 'Z') {
      Out += static_cast<char>(B - 'A' + 'a');
      continue;
    }
    // Next is 0 past the end of the text, which no range below matches, so a lead byte at the very
    // end is copied as it is.
    const auto Next = I + 1 < Text.size() ? static_cast<unsigned char>(Text[I + 1]) : 0;
    if (B == 0xD0 && Next >= 0x90 && Next <= 0x9F) { // А..П to а..п
      Out += static_cast<char>(0xD0);
      Out += static_cast<char>(Next + 0x20);
      ++I;
    } else if (B == 0xD0 && Next >= 0xA0 && Next <= 0xAF) { // Р..Я to р..я
      Out += static_cast<char>(0xD1);
      Out += static_cast<char>(Next - 0x20);
      ++I;
    } else if (B == 0xD0 && Next == 0x81) { // Ё to ё
      Out += static_cast<char>(0xD1);
      Out += static_cast<char>(0x91);
      ++I;
    } else {
      Out += static_cast<char>(B);
    }
  }
  return Out;
}

// Commas count as separators, so "50, 359" and "50 359" give the same two tokens.
bool IsApart(char C) {
  return C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\v' || C == '\f' || C == ',';
}

std::vector<std::string_view> Tokens(std::string_view Text) {
  std::vector<std::string_view> Out;
  size_t I = 0;
  while (I < Text.size()) {
    while (I < Text.size() && IsApart(Text[I])) ++I;
    const size_t Start = I;
    while (I < Text.size() && !IsApart(Text[I])) ++I;
    // Runs of separators yield no empty tokens, so leading, trailing or repeated spaces leave the
    // token count unchanged.
    if (I > Start) Out.push_back(Text.substr(Start, I - Start));
  }
  return Out;
}

// "0110": four binary digits, bit 8 first.
std::optional<TRegionCode> Code(std::string_view T) {
  if (T.size() != 4) return std::nullopt;
  TRegionCode C = 0;
  for (const char D : T) {
    if (D != '0' && D != '1') return std::nullopt;
    // Each digit shifts in from the right, so the first digit ends on bit 8: "0110" gives 6, bits
    // 4 and 2.
    C = static_cast<TRegionCode>(C << 1 | (D == '1'));
  }
  return C;
}

// A whole int32: digits with an optional leading '-'.
std::optional<int32_t> Figure(std::string_view T) {
  // Only digits with an optional leading '-' make a figure; a '+' sign, an empty token, trailing
  // characters and a value beyond int32 all give nullopt.
  if (T.empty() || T[0] == '+') return std::nullopt;
  int32_t V = 0;
  const char *End = T.data() + T.size();
  const auto [Ptr, Ec] = std::from_chars(T.data(), End, V);
  if (Ec != std::errc() || Ptr != End) return std::nullopt;
  return V;
}

// Choice indexes the vector that Choices returns for Kind, so Words must follow that order, for
// Edge 0 left, 1 top, 2 right and 3 bottom. The same word may serve two kinds, since matching also
// checks Kind.
struct TWord {
  TQuestionKind Kind;
  std::string_view Text;
  int Choice; // the place among Choices(Kind)
};

// The words each choice is typed as, English and Russian.
constexpr TWord Words[] = {
    {TQuestionKind::Test, "visible", 0}, {TQuestionKind::Test, "invisible", 1},
    {TQuestionKind::Test, "passes", 2},  {TQuestionKind::Test, "видим", 0},
    {TQuestionKind::Test, "невидим", 1}, {TQuestionKind::Test, "проходы", 2},
    {TQuestionKind::Exchange, "yes", 0}, {TQuestionKind::Exchange, "no", 1},
    {TQuestionKind::Exchange, "да", 0},  {TQuestionKind::Exchange, "нет", 1},
    {TQuestionKind::Edge, "left", 0},    {TQuestionKind::Edge, "top", 1},
    {TQuestionKind::Edge, "right", 2},   {TQuestionKind::Edge, "bottom", 3},
    {TQuestionKind::Edge, "левая", 0},   {TQuestionKind::Edge, "верхняя", 1},
    {TQuestionKind::Edge, "правая", 2},  {TQuestionKind::Edge, "нижняя", 3},
    {TQuestionKind::Verdict, "none", 0}, {TQuestionKind::Verdict, "нет", 0},
};

} // namespace

const char *QuestionKindName(TQuestionKind Kind) {
  static constexpr const char *Names[] = {"codes", "test", "exchange", "edge",
                                          "moved", "code", "verdict"};
  // Names is indexed by the kind's value, so it must list the kinds in TQuestionKind's order.
  return Names[static_cast<size_t>(Kind)];
}

bool SameAnswer(const TPracticeAnswer &A, const TPracticeAnswer &B) {
  if (A.Kind != B.Kind) return false;
  // Only the fields the kind uses are compared; for Code that is C1 alone, so a stray C2 never
  // makes two answers differ.
  switch (A.Kind) {
  case TQuestionKind::Codes:
    return A.C1 == B.C1 && A.C2 == B.C2;
  case TQuestionKind::Test:
    return A.Test == B.Test;
  case TQuestionKind::Exchange:
    return A.Yes == B.Yes;
  case TQuestionKind::Edge:
    return A.Edge == B.Edge;
  case TQuestionKind::Moved:
    return A.Point == B.Point;
  case TQuestionKind::Code:
    return A.C1 == B.C1;
  case TQuestionKind::Verdict:
    return A.Clipped == B.Clipped;
  }
  // Reached only for a value outside the listed kinds.
  return false;
}

// The clickable choices, in the order that Words' Choice numbers and the Tests and Edges arrays of
// PracticeAnswerText assume. Codes, Moved and Code are typed only and get an empty list.
std::vector<TPracticeAnswer> Choices(TQuestionKind Kind) {
  std::vector<TPracticeAnswer> Out;
  TPracticeAnswer A;
  A.Kind = Kind;
  switch (Kind) {
  case TQuestionKind::Test:
    for (const TFirstTest T : {TFirstTest::Visible, TFirstTest::Invisible, TFirstTest::Passes}) {
      A.Test = T;
      Out.push_back(A);
    }
    break;
  case TQuestionKind::Exchange:
    for (const bool Yes : {true, false}) {
      A.Yes = Yes;
      Out.push_back(A);
    }
    break;
  case TQuestionKind::Edge:
    for (const TEdge E : {TEdge::Left, TEdge::Top, TEdge::Right, TEdge::Bottom}) {
      A.Edge = E;
      Out.push_back(A);
    }
    break;
  case TQuestionKind::Verdict:
    Out.push_back(A); // not visible
    break;
  default:
    break;
  }
  return Out;
}

std::optional<TPracticeAnswer> ParsePracticeAnswer(TQuestionKind Kind, std::string_view Text) {
  // Text over the limit is refused before it is lowered or split.
  if (Text.size() > MaxTypedAnswer) return std::nullopt;
  const std::string Low = Lowered(Text);
  const std::vector<std::string_view> T = Tokens(Low);
  TPracticeAnswer A;
  A.Kind = Kind;
  const std::vector<TPracticeAnswer> Options = Choices(Kind);
  // A single token is tried first as a word, then as a choice number; if neither matches, it falls
  // through to the typed form, so a one-token "0110" still reaches the Code case. For an Edge
  // question, "3" gives Options[2], the right edge. "0" and digits above the number of choices
  // fail the test, and for Codes, Moved and Code the list is empty, so no digit passes.
  if (T.size() == 1) {
    for (const TWord &W : Words)
      if (W.Kind == Kind && T[0] == W.Text) return Options[static_cast<size_t>(W.Choice)];
    // A choice's number, where the choices are all the answers there are.
    if (Kind != TQuestionKind::Verdict && T[0].size() == 1 && T[0][0] >= '1' &&
        static_cast<size_t>(T[0][0] - '0') <= Options.size())
      return Options[static_cast<size_t>(T[0][0] - '1')];
  }
  switch (Kind) {
  case TQuestionKind::Codes: {
    // Exactly two tokens of four binary digits each; "01101000" written without a space is
    // refused.
    if (T.size() != 2) return std::nullopt;
    const auto C1 = Code(T[0]), C2 = Code(T[1]);
    if (!C1 || !C2) return std::nullopt;
    A.C1 = *C1, A.C2 = *C2;
    return A;
  }
  case TQuestionKind::Code: {
    // More than one token is refused, as well as a malformed one.
    const auto C = T.size() == 1 ? Code(T[0]) : std::nullopt;
    if (!C) return std::nullopt;
    A.C1 = *C;
    return A;
  }
  case TQuestionKind::Moved: {
    if (T.size() != 2) return std::nullopt;
    // Any int32 is accepted, so a point outside the window is still a well-formed answer; whether
    // it is right is for SameAnswer.
    const auto X = Figure(T[0]), Y = Figure(T[1]);
    if (!X || !Y) return std::nullopt;
    A.Point = {*X, *Y};
    return A;
  }
  case TQuestionKind::Verdict: {
    if (T.size() != 4) return std::nullopt;
    int32_t V[4];
    for (size_t I = 0; I < 4; ++I) {
      const auto F = Figure(T[I]);
      if (!F) return std::nullopt;
      V[I] = *F;
    }
    // Four figures always make a visible answer; a not-visible one comes only from the single word
    // matched above.
    A.Clipped = {true, {{V[0], V[1]}, {V[2], V[3]}}};
    return A;
  }
  default:
    // Test, Exchange and Edge are answered only by a word or a number, so any text that reaches
    // here is refused.
    return std::nullopt;
  }
}

namespace {

std::string CodeDigits(TRegionCode C) {
  std::string Text;
  // Bit 8 comes first, so 6 gives "0110"; bits above 8 are not written.
  for (int Bit = 8; Bit >= 1; Bit /= 2) Text += (C & Bit) ? '1' : '0';
  return Text;
}

std::string Figures(const TPoint &P) {
  return std::to_string(P.X) + " " + std::to_string(P.Y);
}

} // namespace

std::string PracticeAnswerText(const TPracticeAnswer &A) {
  // Both arrays are indexed by the enum's value, in the order Choices lists them.
  static constexpr const char *Tests[] = {"visible", "invisible", "passes"};
  static constexpr const char *Edges[] = {"left", "top", "right", "bottom"};
  switch (A.Kind) {
  case TQuestionKind::Codes:
    return CodeDigits(A.C1) + " " + CodeDigits(A.C2);
  case TQuestionKind::Test:
    return Tests[static_cast<size_t>(A.Test)];
  case TQuestionKind::Exchange:
    return A.Yes ? "yes" : "no";
  case TQuestionKind::Edge:
    return Edges[static_cast<size_t>(A.Edge)];
  case TQuestionKind::Moved:
    return Figures(A.Point);
  case TQuestionKind::Code:
    return CodeDigits(A.C1);
  case TQuestionKind::Verdict:
    // A visible verdict is written as "X1 Y1 X2 Y2", the four figures that ParsePracticeAnswer
    // reads for a verdict.
    return A.Clipped.Visible ? Figures(A.Clipped.Clipped.P1) + " " + Figures(A.Clipped.Clipped.P2)
                             : "none";
  }
  return "";
}

// The choices' words are the ones typed in that language, so a button says what it types.
std::string PracticeAnswerWords(const TPracticeAnswer &A) {
  // Only Test, Exchange, Edge and a not-visible Verdict have translated words. A visible verdict
  // breaks out, and the other kinds fall to default, so both end in PracticeAnswerText's figures
  // and code digits.
  switch (A.Kind) {
  case TQuestionKind::Test: {
    const char *Words[] = {Tr("visible"), Tr("invisible"), Tr("passes")};
    return Words[static_cast<size_t>(A.Test)];
  }
  case TQuestionKind::Exchange:
    return A.Yes ? Tr("yes") : Tr("no");
  case TQuestionKind::Edge: {
    const char *Words[] = {Tr("left edge"), Tr("top edge"), Tr("right edge"), Tr("bottom edge")};
    return Words[static_cast<size_t>(A.Edge)];
  }
  case TQuestionKind::Verdict:
    if (!A.Clipped.Visible) return Tr("none");
    break;
  default:
    break;
  }
  return PracticeAnswerText(A);
}

// The hint for each kind's typed form, translated; its sample figures and codes only show the form
// and belong to no particular window.
std::string AnswerForm(TQuestionKind Kind) {
  switch (Kind) {
  case TQuestionKind::Codes:
    return Tr("two codes of four binary digits, P1's first, such as 0001 1000");
  case TQuestionKind::Test:
    return Tr("visible, invisible or passes");
  case TQuestionKind::Exchange:
    return Tr("yes or no");
  case TQuestionKind::Edge:
    return Tr("left, top, right or bottom");
  case TQuestionKind::Moved:
    return Tr("a point, X Y, such as 50 359");
  case TQuestionKind::Code:
    return Tr("a code of four binary digits, such as 1000");
  case TQuestionKind::Verdict:
    return Tr("the clipped ends, X1 Y1 X2 Y2, or none");
  }
  return "";
}
