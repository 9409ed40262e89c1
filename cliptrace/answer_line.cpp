#include "cliptrace/answer_line.h"

#include "trace/point_lines.h"
#include "trace/text_io.h"
#include "trace/translation.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace {

using json = nlohmann::json;

// The position of the first byte of Text that is not part of well-formed UTF-8 (no overlong
// forms, no surrogates, nothing beyond U+10FFFF), or npos.
size_t FirstBadUtf8(std::string_view Text) {
  for (size_t I = 0; I < Text.size();) {
    const auto Lead = static_cast<unsigned char>(Text[I]);
    if (Lead < 0x80) {
      ++I;
      continue;
    }
    size_t Length = 0;
    unsigned char Low = 0x80, High = 0xBF; // the second byte's range
    if (Lead >= 0xC2 && Lead <= 0xDF) {
      Length = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
      Length = 3;
      Low = Lead == 0xE0 ? 0xA0 : 0x80;
      High = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
      Length = 4;
      Low = Lead == 0xF0 ? 0x90 : 0x80;
      High = Lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (Length == 0 || I + Length > Text.size()) return I;
    for (size_t K = 1; K < Length; ++K) {
      const auto Byte = static_cast<unsigned char>(Text[I + K]);
      if (Byte < (K == 1 ? Low : 0x80) || Byte > (K == 1 ? High : 0xBF)) return I;
    }
    I += Length;
  }
  return std::string_view::npos;
}

// The library's parser, told to stop at once at what an answer line must not hold: nesting
// deeper than MaxJsonDepth and a key given twice in one object. It builds the value as the
// library's own reader would, but for a number that is not an integer, which keeps the text the
// student wrote (as a binary value, which JSON text never gives) so that the message can quote
// it.
// (The library's value frees a nested value through a vector of its own, which may allocate:
// hence the NOLINT on an implicit destructor that clang-tidy takes for throwing.)
class TAnswerReader { // NOLINT(bugprone-exception-escape)
public:
  json Root;
  std::string Problem; // set when the parse stopped

  bool null() { return Put(nullptr) != nullptr; }
  bool boolean(bool Value) { return Put(Value) != nullptr; }
  bool number_integer(json::number_integer_t Value) { return Put(Value) != nullptr; }
  bool number_unsigned(json::number_unsigned_t Value) { return Put(Value) != nullptr; }
  bool number_float(json::number_float_t, const json::string_t &Text) {
    return Put(json::binary(std::vector<std::uint8_t>(Text.begin(), Text.end()))) != nullptr;
  }
  bool string(json::string_t &Value) { return Put(std::move(Value)) != nullptr; }
  bool binary(json::binary_t &) { return false; } // never given by JSON text
  bool start_object(std::size_t) { return Open(json::object()); }
  bool key(json::string_t &Name) {
    if (FStack.back()->contains(Name)) {
      Problem = Format(Tr("the key {0} is given twice"), {Quote(Name)});
      return false;
    }
    FKey = std::move(Name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string &Token, const json::exception &Error) {
    // 406: a number beyond what a double holds.
    Problem = Error.id == 406 ? Format(Tr("{0} is too large a number"), {Quote(Token)}) : "";
    return false;
  }

private:
  json *Put(json Value) {
    if (FStack.empty()) {
      Root = std::move(Value);
      return &Root;
    }
    json &Parent = *FStack.back();
    if (Parent.is_array()) {
      Parent.push_back(std::move(Value));
      return &Parent.back();
    }
    json &Slot = Parent[FKey];
    Slot = std::move(Value);
    return &Slot;
  }
  bool Open(json Container) {
    if (FStack.size() == static_cast<size_t>(MaxJsonDepth)) {
      Problem = Format(Tr("the JSON nests deeper than {0} levels"), {std::to_string(MaxJsonDepth)});
      return false;
    }
    FStack.push_back(Put(std::move(Container)));
    return true;
  }
  bool Close() {
    FStack.pop_back();
    return true;
  }
  std::vector<json *> FStack; // the open containers, innermost last
  std::string FKey;           // of the value to come in the innermost object
};

const json *Member(const json &Object, const char *Name) {
  const auto It = Object.find(Name);
  return It == Object.end() ? nullptr : &*It;
}

// An int32 figure, or the message that names it as written.
std::optional<std::string> JsonFigure(const json &V, int32_t &Figure) {
  if (V.is_number_integer()) return ParseFigure(V.dump(), Figure);
  const std::vector<std::uint8_t> &Text = V.get_binary();
  return ParseFigure(std::string(Text.begin(), Text.end()), Figure);
}

// [[X1,Y1],[X2,Y2]] of int32 figures.
std::optional<std::string> JsonSegment(const json *V, const char *Field, TSegment &S) {
  const std::string Shape = Format(Tr("'{0}' is not [[X1,Y1],[X2,Y2]]"), {Field});
  if (!V || !V->is_array() || V->size() != 2) return Shape;
  TPoint *Ends[2] = {&S.P1, &S.P2};
  for (size_t I = 0; I < 2; ++I) {
    const json &P = (*V)[I];
    if (!P.is_array() || P.size() != 2) return Shape;
    for (size_t K = 0; K < 2; ++K) {
      if (!P[K].is_number_integer() && !P[K].is_binary()) return Shape;
      if (auto Bad = JsonFigure(P[K], K == 0 ? Ends[I]->X : Ends[I]->Y)) return Bad;
    }
  }
  return std::nullopt;
}

TLineKind Refuse(std::string &Problem, std::string Why) {
  Problem = std::move(Why);
  return TLineKind::Bad;
}

TLineKind JsonAnswer(std::string_view Line, TSubmitted &Got, std::string &Problem) {
  const size_t Bad = FirstBadUtf8(Line);
  if (Bad != std::string_view::npos)
    return Refuse(Problem,
                  Format(Tr("the line is not valid UTF-8 at byte {0}"), {std::to_string(Bad + 1)}));
  TAnswerReader Reader;
  if (!json::sax_parse(Line.begin(), Line.end(), &Reader) || !Reader.Root.is_object())
    return Refuse(Problem, Reader.Problem.empty()
                               ? Format(Tr("{0} is not a JSON object"), {Quote(Line)})
                               : Reader.Problem);
  const json &Doc = Reader.Root;
  if (auto Wrong = JsonSegment(Member(Doc, "segment"), "segment", Got.Segment))
    return Refuse(Problem, *Wrong);
  Got.SegmentRead = true;
  const json *Visible = Member(Doc, "visible");
  if (!Visible || !Visible->is_boolean())
    return Refuse(Problem, Tr("'visible' is not true or false"));
  Got.Answer.Visible = Visible->get<bool>();
  const json *Clipped = Member(Doc, "clipped");
  if (!Got.Answer.Visible) {
    if (!Clipped || !Clipped->is_null())
      return Refuse(Problem, Tr("'clipped' is not null, yet 'visible' is false"));
    return TLineKind::Answer;
  }
  if (auto Wrong = JsonSegment(Clipped, "clipped", Got.Answer.Clipped))
    return Refuse(Problem, *Wrong);
  return TLineKind::Answer;
}

// Four figures from Text; Expected names the form in the message, translated.
bool FourFigures(std::string_view Text, TSegment &S, const char *Expected, std::string &Problem) {
  int32_t *Slots[4] = {&S.P1.X, &S.P1.Y, &S.P2.X, &S.P2.Y};
  std::string_view Token;
  int Count = 0;
  while (NextToken(Text, Token)) {
    if (Count == 4) {
      Problem = Format(Tr("{0} is one figure too many: expected {1}"), {Quote(Token), Expected});
      return false;
    }
    if (auto Bad = ParseFigure(Token, *Slots[Count])) {
      Problem = *Bad;
      return false;
    }
    ++Count;
  }
  if (Count < 4) {
    Problem = Format(Tr("only {0} figures: expected {1}"), {std::to_string(Count), Expected});
    return false;
  }
  return true;
}

} // namespace

TLineKind ParseAnswerLine(std::string_view Line, TSubmitted &Got, std::string &Problem, bool Bare) {
  const size_t First = Line.find_first_not_of(" \t\r\v\f");
  if (First != std::string_view::npos && Line[First] == '{') return JsonAnswer(Line, Got, Problem);
  const std::string_view Text = WithoutComment(Line);
  if (Text.find_first_not_of(" \t\r\v\f") == std::string_view::npos) return TLineKind::Blank;
  const size_t Arrow = Text.find("->");
  std::string_view Rest = Text, Token;
  if (Arrow == std::string_view::npos && Bare && NextToken(Rest, Token)) {
    Got.Bare = true;
    if (Token == "none" && !NextToken(Rest, Token)) {
      Got.Answer = {};
      return TLineKind::Answer;
    }
    // A line that starts as figures do is taken for the figures of an answer, so that its
    // slip ("50, 325, ...") is what the message names.
    const auto Digit = [](char C) { return C >= '0' && C <= '9'; };
    if (Digit(Token[0]) || (Token.size() > 1 && Token[0] == '-' && Digit(Token[1]))) {
      Got.Answer.Visible = true;
      if (!FourFigures(Text, Got.Answer.Clipped, Tr("X1' Y1' X2' Y2', or none"), Problem))
        return TLineKind::Bad;
      return TLineKind::Answer;
    }
  }
  if (Arrow == std::string_view::npos)
    return Refuse(
        Problem,
        Format(
            Bare ? Tr("{0} is not an answer: expected X1 Y1 X2 Y2 -> X1' Y1' X2' Y2', X1 Y1 X2 "
                      "Y2 -> none, or the answer alone")
                 : Tr("{0} is not an answer: expected X1 Y1 X2 Y2 -> X1' Y1' X2' Y2', or -> none"),
            {Quote(Text.substr(First))}));
  Got.Bare = false;
  if (!FourFigures(Text.substr(0, Arrow), Got.Segment, Tr("X1 Y1 X2 Y2 before '->'"), Problem))
    return TLineKind::Bad;
  Got.SegmentRead = true;
  Rest = Text.substr(Arrow + 2);
  std::string_view Probe = Rest;
  if (NextToken(Probe, Token) && Token == "none") {
    if (NextToken(Probe, Token))
      return Refuse(Problem, Format(Tr("{0} is not expected after 'none'"), {Quote(Token)}));
    Got.Answer = {};
    return TLineKind::Answer;
  }
  Got.Answer.Visible = true;
  if (!FourFigures(Rest, Got.Answer.Clipped, Tr("X1' Y1' X2' Y2', or none, after '->'"), Problem))
    return TLineKind::Bad;
  return TLineKind::Answer;
}

std::string AnswerText(const TAnswer &A) {
  if (!A.Visible) return "none";
  const TSegment &S = A.Clipped;
  return std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
         " " + std::to_string(S.P2.Y);
}
