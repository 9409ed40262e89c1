/*
 * Turns a stored layout's text into a TLayout. Parse has ParseXml build the element tree, then
 * checks that it is a <ui> stored for ClassName with a form <widget>. ReadLayout then reads, in
 * order, the form's properties, its direct child widgets as components, the tab stops and the
 * connections. Each reader throws ELayoutError with a prefix built from Where, so the message
 * names the form, component and property at fault. Each property helper demands its one child
 * element (<rect>, <string>, <bool>) and rejects any other content.
 */
#include "platform/layout_reader.h"
#include "platform/layout_xml.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

namespace {

// An int as std::stoi reads one (blanks before it, a sign), the whole text; read without the
// exceptions stoi throws, which the page does not catch.
int Number(const TXmlNode *N, const std::string &Where) {
  // A null node is a child element the caller asked for but that is absent, such as a <rect>
  // without <width>.
  if (!N) throw ELayoutError(Where + ": a number is missing");
  const char *At = N->Text.data(), *End = At + N->Text.size();
  while (At != End && std::isspace(static_cast<unsigned char>(*At))) ++At;
  // from_chars takes no leading '+', so a single '+' is skipped by hand. "+-5" and a bare "+" keep
  // it and fail, as stoi would fail on them.
  if (At != End && *At == '+' && End - At > 1 && At[1] != '-') ++At;
  int V = 0;
  const auto [Stop, Error] = std::from_chars(At, End, V);
  // The whole text must be the number. " 42" gives 42, but "42px" stops at 'p' and fails. Empty
  // text and a value beyond int, which from_chars reports as out of range, fail too.
  if (Error == std::errc() && Stop == End && Stop != At) return V;
  throw ELayoutError(Where + ": \"" + N->Text + "\" is not a number");
}

TLayoutGeometry Geometry(const TXmlNode &Property, const std::string &Where) {
  const TXmlNode *R = Property.Child("rect");
  // Braced initialisation reads x, y, width and height in that order, so the first missing one is
  // the one reported.
  if (!R) throw ELayoutError(Where + ": geometry needs a <rect>");
  return {Number(R->Child("x"), Where), Number(R->Child("y"), Where),
          Number(R->Child("width"), Where), Number(R->Child("height"), Where)};
}

std::string String(const TXmlNode &Property, const std::string &Where) {
  const TXmlNode *S = Property.Child("string");
  if (!S) throw ELayoutError(Where + ": a <string> is expected");
  return S->Text;
}

bool Bool(const TXmlNode &Property, const std::string &Where) {
  const TXmlNode *B = Property.Child("bool");
  // Exact and case-sensitive: " true" or "True" is rejected, since text is not trimmed.
  if (!B || (B->Text != "true" && B->Text != "false"))
    throw ELayoutError(Where + ": <bool>true</bool> or <bool>false</bool> is expected");
  return B->Text == "true";
}

TColor ColorNamed(const std::string &Name, const std::string &Where) {
  // Only these eight names are known; the map is built on the first call.
  static const std::map<std::string, TColor> Colors{
      {"clBlack", clBlack},         {"clWhite", clWhite},          {"clRed", clRed},
      {"clBlue", clBlue},           {"clCream", clCream},          {"clBtnFace", clBtnFace},
      {"clBtnShadow", clBtnShadow}, {"clWindowText", clWindowText}};
  auto It = Colors.find(Name);
  if (It == Colors.end()) throw ELayoutError(Where + ": unknown colour \"" + Name + "\"");
  return It->second;
}

// "Name()" as Designer writes signals and slots.
std::string Callable(const TXmlNode *N, const std::string &Where) {
  // A missing element reads as empty text, so it fails with the same message as malformed text.
  std::string S = N ? N->Text : std::string();
  // At least one character must precede "()": "Click()" gives "Click", while "()" is rejected.
  if (S.size() < 3 || S.substr(S.size() - 2) != "()")
    throw ELayoutError(Where + ": \"" + S + "\" is not of the form Name()");
  return S.substr(0, S.size() - 2);
}

// The <ui> element, stored for this form's class, with a form <widget> in it.
TXmlNode Parse(std::string_view Text, const std::string &ClassName, const std::string &Where) {
  TXmlNode Ui;
  try {
    Ui = ParseXml(Text);
  } catch (const EXmlError &E) {
    // The XML reader's message and line are wrapped, so callers deal with ELayoutError alone.
    throw ELayoutError(Where + ": not readable at line " + std::to_string(E.Line()) + ": " +
                       E.what());
  }
  if (Ui.Tag != "ui") throw ELayoutError(Where + ": not a form layout (no <ui> element)");
  // A missing <class> is reported as stored for the empty class name.
  if (const TXmlNode *C = Ui.Child("class"); !C || C->Text != ClassName)
    throw ELayoutError(Where + ": it is stored for class \"" + (C ? C->Text : "") + "\"");
  // Only the first <widget> of <ui> is the form; ReadLayout reads that one.
  if (!Ui.Child("widget")) throw ELayoutError(Where + ": no form <widget>");
  return Ui;
}

void ReadFormProperties(const TXmlNode &Top, TLayout &L, const std::string &Where) {
  for (const TXmlNode &P : Top.Children) {
    // Widget children are skipped here; ReadLayout reads them as components.
    if (P.Tag != "property") continue;
    const std::string Name = P.Attribute("name"), At = Where + ": " + L.FormName + "." + Name;
    // A property given twice keeps its last value.
    if (Name == "geometry")
      L.Geometry = Geometry(P, At);
    else if (Name == "windowTitle")
      L.Caption = String(P, At);
    else if (Name == "Color")
      L.Color = ColorNamed(String(P, At), At);
    else if (Name == "AutoScroll")
      L.AutoScroll = Bool(P, At);
    else if (Name == "BorderStyle") {
      const std::string S = String(P, At);
      if (S != "bsDialog" && S != "bsSizeable")
        throw ELayoutError(At + ": unknown border style \"" + S + "\"");
      L.BorderStyle = S == "bsDialog" ? bsDialog : bsSizeable;
    } else if (Name == "font") {
      const TXmlNode *F = P.Child("font");
      if (!F) throw ELayoutError(At + ": a <font> is expected");
      // Family and pointsize are each optional; an absent one leaves its field unset.
      if (const TXmlNode *Family = F->Child("family")) L.FontFamily = Family->Text;
      // Points at 96 pixels per inch, as a negative (em) pixel height: 8 pt is -11.
      if (const TXmlNode *Size = F->Child("pointsize"))
        L.FontHeight = -static_cast<int>(std::lround(Number(Size, At) * 96.0 / 72.0));
    } else
      throw ELayoutError(At + ": unknown property");
  }
}

TLayoutComponent ReadComponent(const TXmlNode &Widget, const std::string &Where) {
  // An absent name or class attribute gives an empty string, not an error.
  TLayoutComponent C{Widget.Attribute("name"), Widget.Attribute("class"), {}, {}, {}, {}};
  const std::string At = Where + ": " + C.Name;
  for (const TXmlNode &P : Widget.Children) {
    // A nested widget is rejected wherever it stands among the properties.
    if (P.Tag == "widget") throw ELayoutError(At + ": components do not nest");
    // Other child elements of a widget are ignored.
    if (P.Tag != "property") continue;
    const std::string PName = P.Attribute("name"), PAt = At + "." + PName;
    if (PName == "geometry")
      C.Geometry = Geometry(P, PAt);
    else if (PName == "text")
      C.Text = String(P, PAt);
    else if (PName == "accessibleName")
      C.AccessibleName = String(P, PAt);
    else if (PName == "accessibleDescription")
      C.AccessibleDescription = String(P, PAt);
    else
      throw ELayoutError(PAt + ": unknown property");
  }
  return C;
}

TLayoutConnection ReadConnection(const TXmlNode &C, const std::string &FormName,
                                 const std::string &Where) {
  TLayoutConnection Out;
  // With no <sender>, Sender is empty.
  Out.Sender = C.Child("sender") ? C.Child("sender")->Text : std::string();
  Out.Event = Callable(C.Child("signal"), Where);
  Out.Handler = Callable(C.Child("slot"), Where);
  // The receiver must be named and equal to the form's name.
  if (!C.Child("receiver") || C.Child("receiver")->Text != FormName)
    throw ELayoutError(Where + ": " + Out.Sender + "." + Out.Event + " = " + Out.Handler +
                       ": handlers belong to the form " + FormName);
  return Out;
}

} // namespace

TLayout ReadLayout(std::string_view Text, const std::string &ClassName) {
  const std::string Where = "layout of " + ClassName;
  const TXmlNode Ui = Parse(Text, ClassName, Where);
  // Cannot be null: Parse has already required the <widget>.
  const TXmlNode &Top = *Ui.Child("widget");
  TLayout L;
  L.ClassName = ClassName;
  // FormName is set before the properties are read, because their error messages name it.
  L.FormName = Top.Attribute("name");
  ReadFormProperties(Top, L, Where);
  for (const TXmlNode &W : Top.Children)
    if (W.Tag == "widget") L.Components.push_back(ReadComponent(W, Where));
  if (const TXmlNode *Stops = Ui.Child("tabstops"))
    for (const TXmlNode &S : Stops->Children) L.TabStops.push_back(S.Text);
  if (const TXmlNode *Connections = Ui.Child("connections"))
    for (const TXmlNode &C : Connections->Children)
      if (C.Tag == "connection") L.Connections.push_back(ReadConnection(C, L.FormName, Where));
  return L;
}
