// The XML that stored layouts are written in, read into a small element tree. Enough of XML
// for what Qt Designer writes: elements, attributes in either quote, text, the five named
// entities and numeric character references, CDATA; the declaration, comments, processing
// instructions and a doctype are skipped. Text is kept as UTF-8, whitespace-only text dropped.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct TXmlNode {
  std::string Tag;
  std::map<std::string, std::string> Attributes;
  std::string Text;
  std::vector<TXmlNode> Children;

  // The first child element named Name, or null.
  const TXmlNode *Child(std::string_view Name) const;
  // The attribute's value, empty when it is absent.
  std::string Attribute(const std::string &Name) const;
};

// Malformed input: what is wrong and the line (from 1) where the reader saw it.
class EXmlError : public std::runtime_error {
public:
  EXmlError(const std::string &What, int Line) : std::runtime_error(What), FLine(Line) {}
  int Line() const { return FLine; }

private:
  int FLine;
};

// The document's one root element. Throws EXmlError.
TXmlNode ParseXml(std::string_view Text);
