/*
 * Reads XML by recursive descent over one string_view, with a single cursor FAt. Document skips
 * the prolog, reads one Element, and then allows only space, comments and processing instructions.
 * Element reads the tag and attributes; Content then gathers text, CDATA and child elements until
 * "</", and Element checks the matching end tag. Each failure goes through Fail, which counts the
 * newlines before the cursor to give the line.
 */
#include "platform/layout_xml.h"

#include <cstdint>

const TXmlNode *TXmlNode::Child(std::string_view Name) const {
  // A linear search that returns the first match; later children of the same tag are reached only
  // through Children.
  for (const TXmlNode &C : Children)
    if (C.Tag == Name) return &C;
  return nullptr;
}

std::string TXmlNode::Attribute(const std::string &Name) const {
  auto It = Attributes.find(Name);
  return It == Attributes.end() ? std::string() : It->second;
}

namespace {

class TXmlReader {
public:
  explicit TXmlReader(std::string_view Text) : FText(Text) {}

  TXmlNode Document() {
    SkipMisc();
    if (!LookingAt("<")) Fail("no root element");
    TXmlNode Root = Element();
    SkipMisc();
    if (FAt != FText.size()) Fail("content after the root element");
    return Root;
  }

private:
  [[noreturn]] void Fail(const std::string &What) const {
    int Line = 1;
    // Lines count from 1, so an error on the first line reports 1.
    for (size_t I = 0; I < FAt && I < FText.size(); ++I) Line += FText[I] == '\n';
    throw EXmlError(What, Line);
  }
  // Near the end, substr returns fewer characters, so the comparison simply fails.
  bool LookingAt(std::string_view S) const { return FText.substr(FAt, S.size()) == S; }
  void Expect(std::string_view S) {
    if (!LookingAt(S)) Fail("\"" + std::string(S) + "\" expected");
    FAt += S.size();
  }
  void SkipPast(std::string_view End) {
    // Stops at the first occurrence of End after the cursor.
    const size_t At = FText.find(End, FAt);
    if (At == std::string_view::npos) Fail("\"" + std::string(End) + "\" missing");
    FAt = At + End.size();
  }
  static bool IsSpace(char C) { return C == ' ' || C == '\t' || C == '\n' || C == '\r'; }
  void SkipSpace() {
    while (FAt < FText.size() && IsSpace(FText[FAt])) ++FAt;
  }
  // What may stand around the root element, and between elements.
  bool SkipComment() {
    if (LookingAt("<!--")) {
      SkipPast("-->");
      return true;
    }
    if (LookingAt("<?")) {
      SkipPast("?>");
      return true;
    }
    return false;
  }
  void SkipMisc() {
    // The comma expression makes a skipped doctype count as progress. The loop repeats until no
    // comment, processing instruction or doctype follows; a doctype ends at its first '>'.
    for (SkipSpace(); SkipComment() || (LookingAt("<!DOCTYPE") && (SkipPast(">"), true));)
      SkipSpace();
  }

  std::string Name() {
    const size_t Start = FAt;
    while (FAt < FText.size()) {
      const char C = FText[FAt];
      // Only these delimiters end a name; no other characters are checked. An empty name, as in
      // "<>", fails.
      if (IsSpace(C) || C == '=' || C == '>' || C == '/' || C == '<' || C == '"' || C == '\'')
        break;
      ++FAt;
    }
    if (FAt == Start) Fail("a name expected");
    return std::string(FText.substr(Start, FAt - Start));
  }

  // Standard UTF-8 encoding: U+00E9 becomes 0xC3 0xA9. Callers keep C at or below 0x10FFFF, so
  // four bytes always suffice.
  static void AppendUtf8(std::string &Out, uint32_t C) {
    if (C < 0x80) {
      Out += static_cast<char>(C);
    } else if (C < 0x800) {
      Out += static_cast<char>(0xC0 | C >> 6);
      Out += static_cast<char>(0x80 | (C & 0x3F));
    } else if (C < 0x10000) {
      Out += static_cast<char>(0xE0 | C >> 12);
      Out += static_cast<char>(0x80 | (C >> 6 & 0x3F));
      Out += static_cast<char>(0x80 | (C & 0x3F));
    } else {
      Out += static_cast<char>(0xF0 | C >> 18);
      Out += static_cast<char>(0x80 | (C >> 12 & 0x3F));
      Out += static_cast<char>(0x80 | (C >> 6 & 0x3F));
      Out += static_cast<char>(0x80 | (C & 0x3F));
    }
  }
  // At '&': the entity or character reference, appended as UTF-8.
  void Reference(std::string &Out) {
    const size_t End = FText.find(';', FAt);
    // The limit keeps a stray '&' from pairing with a distant ';'. "&#x10FFFF;" fits, since its
    // Ref has 8 characters.
    if (End == std::string_view::npos || End - FAt > 12) Fail("an unfinished \"&\" reference");
    const std::string_view Ref = FText.substr(FAt + 1, End - FAt - 1);
    static const std::map<std::string_view, char> Named{
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    if (auto It = Named.find(Ref); It != Named.end()) {
      Out += It->second;
    } else if (Ref.size() > 1 && Ref[0] == '#') {
      // Only a lowercase 'x' marks hex: "&#X41;" reads "X41" as decimal digits and fails.
      const bool Hex = Ref[1] == 'x';
      uint32_t C = 0;
      const std::string_view Digits = Ref.substr(Hex ? 2 : 1);
      if (Digits.empty()) Fail("an empty character reference");
      for (const char D : Digits) {
        const int V = D >= '0' && D <= '9'          ? D - '0'
                      : Hex && D >= 'a' && D <= 'f' ? D - 'a' + 10
                      : Hex && D >= 'A' && D <= 'F' ? D - 'A' + 10
                                                    : -1;
        if (V < 0) Fail("a bad character reference");
        C = C * (Hex ? 16 : 10) + static_cast<uint32_t>(V);
        // Checked after each digit, so the uint32_t never overflows: at most 0x10FFFF * 16 + 15.
        if (C > 0x10FFFF) Fail("a character reference beyond Unicode");
      }
      // NUL and the surrogate range U+D800 to U+DFFF encode no character. "&#65;" and "&#x41;"
      // both give 'A'.
      if (C == 0 || (C >= 0xD800 && C <= 0xDFFF)) Fail("a character reference to no character");
      AppendUtf8(Out, C);
    } else {
      Fail("unknown entity \"&" + std::string(Ref) + ";\"");
    }
    FAt = End + 1;
  }

  std::string AttributeValue() {
    if (FAt >= FText.size() || (FText[FAt] != '"' && FText[FAt] != '\''))
      Fail("a quoted attribute value expected");
    const char Quote = FText[FAt++];
    std::string Value;
    while (FAt < FText.size() && FText[FAt] != Quote) {
      // References are decoded; other characters, newlines among them, are kept as they stand.
      if (FText[FAt] == '<') Fail("\"<\" in an attribute value");
      if (FText[FAt] == '&')
        Reference(Value);
      else
        Value += FText[FAt++];
    }
    // At the end of the text with no closing quote, this fails.
    Expect(std::string_view(&Quote, 1));
    return Value;
  }

  // At '<' of a start tag: the element with everything inside it.
  TXmlNode Element() {
    Expect("<");
    TXmlNode Node;
    Node.Tag = Name();
    for (;;) {
      SkipSpace();
      if (LookingAt("/>")) {
        FAt += 2;
        return Node;
      }
      if (LookingAt(">")) {
        ++FAt;
        break;
      }
      std::string Attribute = Name();
      SkipSpace();
      Expect("=");
      SkipSpace();
      // A repeated attribute is an error rather than an overwrite.
      if (Node.Attributes.contains(Attribute)) Fail("attribute \"" + Attribute + "\" twice");
      Node.Attributes[std::move(Attribute)] = AttributeValue();
    }
    Content(Node);
    Expect("</");
    if (Name() != Node.Tag) Fail("</" + Node.Tag + "> expected");
    // Space is allowed between the end tag's name and '>'.
    SkipSpace();
    Expect(">");
    return Node;
  }

  void Content(TXmlNode &Node) {
    std::string Text;
    // Stops at any "</"; Element then checks that it closes this node.
    while (FAt < FText.size() && !LookingAt("</")) {
      if (LookingAt("<![CDATA[")) {
        FAt += 9;
        const size_t End = FText.find("]]>", FAt);
        if (End == std::string_view::npos) Fail("\"]]>\" missing");
        Text += FText.substr(FAt, End - FAt);
        FAt = End + 3;
      } else if (SkipComment()) {
      } else if (LookingAt("<")) {
        // Text on both sides of a child is concatenated into one Text string.
        Node.Children.push_back(Element());
      } else if (FText[FAt] == '&') {
        Reference(Text);
      } else {
        Text += FText[FAt++];
      }
    }
    // Running out of text means the element was never closed.
    if (FAt >= FText.size()) Fail("</" + Node.Tag + "> missing");
    bool Blank = true;
    // Whitespace-only text, CDATA included, is dropped; other text is kept verbatim, untrimmed.
    for (const char C : Text) Blank = Blank && IsSpace(C);
    if (!Blank) Node.Text = std::move(Text);
  }

  // A view: the text must outlive the reader, as it does within ParseXml.
  std::string_view FText;
  size_t FAt = 0;
};

} // namespace

TXmlNode ParseXml(std::string_view Text) {
  return TXmlReader(Text).Document();
}
