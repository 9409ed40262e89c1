/*
 * Reads a student's answer lines, either in the arrow form or as a JSON object, scores each
 * against the reference ClipSegment and gathers the wrong ones into a report. ParseAnswerLine
 * sends JSON lines to a small reader that builds a TJson tree, from which JsonAnswer picks the
 * segment, the verdict and the clipped ends; other lines are split at '->' and read four figures
 * at a time. TCheckReport::Add compares each parsed answer with ReferenceAnswer. For a wrong one
 * it stores the known faults that reproduce it and the reference pass from which it diverges. Text
 * and JsonOpen render the same tallies and wrong answers, and Text re-runs the reference trace for
 * each.
 */
#include "trace/answer_check.h"

#include "trace/clip_trace.h"
#include "trace/text_io.h"
#include "trace/trace_format.h"
#include "trace/translation.h"

#include <charconv>
#include <system_error>
#include <utility>

namespace {

// Just enough JSON for an answer line: any well-formed value is read, and the fields an answer
// needs are then picked out of it.
struct TJson {
  // Kind stays Null unless a reader branch sets it. This is how the null literal is represented:
  // ReadValue returns true for it without touching the value.
  enum TKind : uint8_t { Null, Bool, Number, String, Array, Object } Kind = Null;
  bool Flag = false;
  std::string Text;              // a number's digits or a string's content
  std::vector<TJson> Items;      // an array's, or an object's values
  std::vector<std::string> Keys; // an object's, one per value
  // A linear search that returns the first value under Name, so with a duplicate key the earlier
  // one wins. It returns nullptr for a missing key or for a non-object, whose Keys are empty.
  const TJson *Member(std::string_view Name) const {
    for (size_t I = 0; I < Keys.size(); ++I)
      if (Keys[I] == Name) return &Items[I];
    return nullptr;
  }
};

// A recursive-descent reader over a view it does not own. FPos only moves forward, and a false
// return leaves it where the failure was found, so one reader serves one document.
class TJsonReader {
public:
  explicit TJsonReader(std::string_view Text) : FText(Text) {}
  // Succeeds only when a single value fills the whole text, trailing blanks aside; '{} x' or two
  // objects on one line fail.
  bool Document(TJson &Value) {
    if (!ReadValue(Value, 0)) return false;
    Blanks();
    return FPos == FText.size();
  }

private:
  void Blanks() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' ||
                                   FText[FPos] == '\r' || FText[FPos] == '\n'))
      ++FPos;
  }
  // Skips blanks first, so callers can match punctuation without tracking whitespace.
  bool Take(char C) {
    Blanks();
    if (FPos < FText.size() && FText[FPos] == C) {
      ++FPos;
      return true;
    }
    return false;
  }
  // Does not skip blanks, because ReadValue has already done so before it tries the literals.
  // substr clamps at the end, so a short tail simply fails to compare.
  bool Word(std::string_view W) {
    if (FText.substr(FPos, W.size()) != W) return false;
    FPos += W.size();
    return true;
  }
  // Appends the content to Out without its quotes. Unescaped control bytes, an unterminated string
  // or an unknown escape make it fail.
  bool ReadString(std::string &Out) {
    if (!Take('"')) return false;
    while (FPos < FText.size()) {
      const char C = FText[FPos++];
      if (C == '"') return true;
      if (static_cast<unsigned char>(C) < 0x20) return false;
      if (C != '\\') {
        Out += C;
        continue;
      }
      if (FPos >= FText.size()) return false;
      const char E = FText[FPos++];
      if (E == 'u') {
        if (FPos + 4 > FText.size()) return false;
        Out += '?'; // names of the fields are plain ASCII; the rest is not looked at
        FPos += 4;
      } else if (std::string_view("\"\\/bfnrt").find(E) != std::string_view::npos) {
        Out += E;
      } else {
        return false;
      }
    }
    return false;
  }
  bool ReadValue(TJson &V, int Depth) {
    if (Depth > 16) return false; // an answer nests three deep; this bounds the recursion
    Blanks();
    if (FPos >= FText.size()) return false;
    const char C = FText[FPos];
    if (C == '{') {
      ++FPos;
      V.Kind = TJson::Object;
      // An empty object is accepted. After any comma another key is required, so a trailing comma
      // fails in ReadString.
      if (Take('}')) return true;
      do {
        std::string Key;
        TJson Item;
        Blanks();
        if (!ReadString(Key) || !Take(':') || !ReadValue(Item, Depth + 1)) return false;
        V.Keys.push_back(std::move(Key));
        V.Items.push_back(std::move(Item));
      } while (Take(','));
      return Take('}');
    }
    if (C == '[') {
      ++FPos;
      V.Kind = TJson::Array;
      if (Take(']')) return true;
      do {
        TJson Item;
        if (!ReadValue(Item, Depth + 1)) return false;
        V.Items.push_back(std::move(Item));
      } while (Take(','));
      return Take(']');
    }
    if (C == '"') {
      V.Kind = TJson::String;
      return ReadString(V.Text);
    }
    // One of the two words has just matched, so its first character is enough to tell them apart.
    // A prefix such as 'trueish' matches here and then fails later, at the next Take or at
    // Document's end check.
    if (Word("true") || Word("false")) {
      V.Kind = TJson::Bool;
      V.Flag = C == 't';
      return true;
    }
    if (Word("null")) return true;
    // Numbers are only collected as text here: any run of sign, point, exponent and digit
    // characters passes, '1-2' included, and ParseFigure decides later whether it is a figure.
    const size_t Start = FPos;
    while (FPos < FText.size() &&
           std::string_view("-+.eE0123456789").find(FText[FPos]) != std::string_view::npos)
      ++FPos;
    if (FPos == Start) return false;
    V.Kind = TJson::Number;
    V.Text = FText.substr(Start, FPos - Start);
    return true;
  }
  std::string_view FText;
  size_t FPos = 0;
};

// [[X1,Y1],[X2,Y2]] of int32 figures.
std::optional<std::string> JsonSegment(const TJson *V, const char *Field, TSegment &S) {
  // The shape message is formatted up front and returned for every structural mismatch; a bad
  // figure returns ParseFigure's own message instead.
  const std::string Shape = Format(Tr("'{0}' is not [[X1,Y1],[X2,Y2]]"), {Field});
  if (!V || V->Kind != TJson::Array || V->Items.size() != 2) return Shape;
  // Ends[I] together with K picks the coordinate: K 0 fills X and K 1 fills Y, so [[1,2],[3,4]]
  // gives P1 (1,2) and P2 (3,4). On failure, the figures already read stay written in S.
  TPoint *Ends[2] = {&S.P1, &S.P2};
  for (size_t I = 0; I < 2; ++I) {
    const TJson &P = V->Items[I];
    if (P.Kind != TJson::Array || P.Items.size() != 2) return Shape;
    for (size_t K = 0; K < 2; ++K) {
      if (P.Items[K].Kind != TJson::Number) return Shape;
      if (auto Bad = ParseFigure(P.Items[K].Text, K == 0 ? Ends[I]->X : Ends[I]->Y)) return Bad;
    }
  }
  return std::nullopt;
}

// Unknown keys are ignored. The checks run in the order segment, visible, clipped, and the first
// failure fills Problem and makes the line Bad.
TLineKind JsonAnswer(std::string_view Line, TSubmitted &Got, std::string &Problem) {
  TJson Doc;
  if (!TJsonReader(Line).Document(Doc) || Doc.Kind != TJson::Object) {
    Problem = Format(Tr("{0} is not a JSON object"), {Quote(Line)});
    return TLineKind::Bad;
  }
  if (auto Bad = JsonSegment(Doc.Member("segment"), "segment", Got.Segment)) {
    Problem = *Bad;
    return TLineKind::Bad;
  }
  const TJson *Visible = Doc.Member("visible");
  if (!Visible || Visible->Kind != TJson::Bool) {
    Problem = Tr("'visible' is not true or false");
    return TLineKind::Bad;
  }
  Got.Answer.Visible = Visible->Flag;
  const TJson *Clipped = Doc.Member("clipped");
  // An invisible answer needs 'clipped' to be present and null, so a missing key fails as well.
  // Got.Answer.Clipped is then left as it was.
  if (!Got.Answer.Visible) {
    if (!Clipped || Clipped->Kind != TJson::Null) {
      Problem = Tr("'clipped' is not null, yet 'visible' is false");
      return TLineKind::Bad;
    }
    return TLineKind::Answer;
  }
  if (auto Bad = JsonSegment(Clipped, "clipped", Got.Answer.Clipped)) {
    Problem = *Bad;
    return TLineKind::Bad;
  }
  return TLineKind::Answer;
}

// Four figures from Text; Expected names the form in the message, translated.
bool FourFigures(std::string_view Text, TSegment &S, const char *Expected, std::string &Problem) {
  // Figures go into the slots in reading order: P1.X, P1.Y, P2.X, P2.Y.
  int32_t *Slots[4] = {&S.P1.X, &S.P1.Y, &S.P2.X, &S.P2.Y};
  std::string_view Token;
  int Count = 0;
  while (NextToken(Text, Token)) {
    // A fifth token is reported by its own text, so '1 2 3 4 5' names "5". The count check below
    // handles too few figures, so '1 2 3' gives "only 3 figures".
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

// JSON is recognised from its first non-blank character before WithoutComment runs, so the object
// reaches JsonAnswer whole.
TLineKind ParseAnswerLine(std::string_view Line, TSubmitted &Got, std::string &Problem) {
  const size_t First = Line.find_first_not_of(" \t\r\v\f");
  if (First != std::string_view::npos && Line[First] == '{') return JsonAnswer(Line, Got, Problem);
  const std::string_view Text = WithoutComment(Line);
  if (Text.find_first_not_of(" \t\r\v\f") == std::string_view::npos) return TLineKind::Blank;
  // Only the first '->' splits the line. Everything after it belongs to the answer side and must
  // be four figures or 'none'.
  const size_t Arrow = Text.find("->");
  if (Arrow == std::string_view::npos) {
    Problem =
        Format(Tr("{0} is not an answer: expected X1 Y1 X2 Y2 -> X1' Y1' X2' Y2', or -> none"),
               {Quote(Text.substr(First))});
    return TLineKind::Bad;
  }
  if (!FourFigures(Text.substr(0, Arrow), Got.Segment, Tr("X1 Y1 X2 Y2 before '->'"), Problem))
    return TLineKind::Bad;
  // Probe is a copy, so looking for 'none' does not consume Rest, which FourFigures still reads
  // from its start when the answer is figures.
  std::string_view Rest = Text.substr(Arrow + 2), Token, Probe = Rest;
  if (NextToken(Probe, Token) && Token == "none") {
    if (NextToken(Probe, Token)) {
      Problem = Format(Tr("{0} is not expected after 'none'"), {Quote(Token)});
      return TLineKind::Bad;
    }
    Got.Answer = {};
    return TLineKind::Answer;
  }
  // Visible is set before the figures are read, so on a Bad return Got may hold a partly written
  // answer.
  Got.Answer.Visible = true;
  if (!FourFigures(Rest, Got.Answer.Clipped, Tr("X1' Y1' X2' Y2', or none, after '->'"), Problem))
    return TLineKind::Bad;
  return TLineKind::Answer;
}

// Uses the same figure form as the input's answer side. Text also prints a source segment through
// it by wrapping the segment as a visible answer.
std::string AnswerText(const TAnswer &A) {
  if (!A.Visible) return "none";
  const TSegment &S = A.Clipped;
  return std::to_string(S.P1.X) + " " + std::to_string(S.P1.Y) + " " + std::to_string(S.P2.X) +
         " " + std::to_string(S.P2.Y);
}

// Passes are numbered from 1 in the result, and 0 means before the first pass.
int FirstPassLeadingElsewhere(const TSegment &Source, const TRect &R, const TAnswer &Got) {
  const TClipTrace T = TraceClipSegment(Source, R);
  const int Passes = static_cast<int>(T.Passes.size());
  // A verdict that differs: the reference decides it in its last pass, or at once.
  if (Got.Visible != T.Visible) return Passes;
  // Points are compared as ends of the final segments, in either order.
  const auto InGot = [&](const TPoint &P) { return P == Got.Clipped.P1 || P == Got.Clipped.P2; };
  const auto Kept = [&](const TPoint &P) { return P == T.Clipped.P1 || P == T.Clipped.P2; };
  // The first move whose point the reference keeps and the answer lacks.
  for (int I = 0; I < Passes; ++I)
    if (Kept(T.Passes[I].Moved) && !InGot(T.Passes[I].Moved)) return I + 1;
  // The same points in the other order: the first exchange, which the reference keeps.
  for (int I = 0; I < Passes; ++I)
    if (T.Passes[I].Exchanged) return I + 1;
  return Passes == 0 ? 0 : 1; // an end the reference leaves where it is was moved
}

// Every line counts as checked. A wrong answer also runs every known variant once in FaultsGiving,
// and one traced clipping in FirstPassLeadingElsewhere.
void TCheckReport::Add(long Line, const TSubmitted &Got) {
  ++FChecked;
  const TAnswer Expected = ReferenceAnswer(Got.Segment, FRect);
  if (Expected == Got.Answer) {
    ++FRight;
    return;
  }
  FWrong.push_back({Line, Got.Segment, Expected, Got.Answer,
                    FaultsGiving(Got.Segment, FRect, Got.Answer),
                    FirstPassLeadingElsewhere(Got.Segment, FRect, Got.Answer)});
}

std::string TCheckReport::Text() const {
  // The answers ("none" among them) and the fault names are written as the input and scripts
  // write them, in every language.
  std::string Text =
      Format(Tr("{0} of {1} right"), {std::to_string(FRight), std::to_string(FChecked)}) + "\n";
  for (const TWrongAnswer &W : FWrong) {
    const TSegment &S = W.Segment;
    Text +=
        "\n" + Format(Tr("line {0}: {1}"), {std::to_string(W.Line), AnswerText({true, S})}) + "\n";
    Text += "  " + Format(Tr("reference: {0}"), {AnswerText(W.Expected)}) + "\n";
    Text += "  " + Format(Tr("answer:    {0}"), {AnswerText(W.Got)}) + "\n";
    // A Pass of 0 and a Pass of N get different wording. When faults are named, the pass is not
    // printed at all.
    if (W.Faults.empty()) {
      Text += "  " +
              (W.Pass == 0 ? std::string(Tr("faults:    none known gives this answer; the "
                                            "reference's figures lead elsewhere at the first "
                                            "check, before any pass"))
                           : Format(Tr("faults:    none known gives this answer; the "
                                       "reference's figures lead elsewhere from pass {0}"),
                                    {std::to_string(W.Pass)})) +
              "\n";
    } else {
      std::string Names;
      for (size_t I = 0; I < W.Faults.size(); ++I) Names += (I ? ", " : "") + W.Faults[I];
      Text += "  " + Format(Tr("faults:    {0}"), {Names}) + "\n";
    }
    // The reference trace is re-run for each wrong answer and indented four spaces under it; each
    // substring keeps its own newline.
    const std::string Trace = TraceText(TraceClipSegment(S, FRect));
    for (size_t Start = 0; Start < Trace.size();) {
      const size_t End = Trace.find('\n', Start);
      Text += "    " + Trace.substr(Start, End - Start + 1);
      Start = End + 1;
    }
  }
  return Text;
}

std::string JsonString(std::string_view Text) {
  std::string Out = "\"";
  for (const char C : Text) {
    const auto Byte = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += C;
    } else if (Byte < 0x20) {
      const char *Digits = "0123456789abcdef";
      Out += "\\u00";
      Out += Digits[Byte >> 4];
      Out += Digits[Byte & 15];
    } else {
      Out += C;
    }
  }
  return Out + "\"";
}

// An invisible expected or given answer is written as null. "checked" reports FChecked, which
// CountAll may have replaced with the size of the whole set.
std::string TCheckReport::JsonOpen() const {
  std::string Json = "{\"checked\":" + std::to_string(FChecked) +
                     ",\"right\":" + std::to_string(FRight) + ",\"wrong\":[";
  for (size_t I = 0; I < FWrong.size(); ++I) {
    const TWrongAnswer &W = FWrong[I];
    Json += I ? "," : "";
    Json += "{\"line\":" + std::to_string(W.Line) + ",\"segment\":" + SegmentJson(W.Segment);
    Json += ",\"expected\":" + (W.Expected.Visible ? SegmentJson(W.Expected.Clipped) : "null");
    Json += ",\"got\":" + (W.Got.Visible ? SegmentJson(W.Got.Clipped) : "null");
    Json += ",\"faults\":[";
    for (size_t K = 0; K < W.Faults.size(); ++K) Json += (K ? "," : "") + JsonString(W.Faults[K]);
    Json += "],\"differs_from_pass\":" + std::to_string(W.Pass) + "}";
  }
  return Json + "]";
}
