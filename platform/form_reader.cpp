/*
 * Reads a Designer-style XML layout straight into a form. Read checks that the <ui> element is
 * stored for the form's class, names the form after its top widget, sets the form's properties,
 * makes each direct child widget as a published image or button, orders the tab stops, connects
 * handlers and finally checks that every published name was used. FMade (name to control, the form
 * included) and FButtons are shared by these steps and reset at each Read.
 */
#include "platform/form_reader.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// The whole text must be an integer: std::stoi skips leading spaces and stops at the first
// non-digit, so " 12" gives 12 while "12px" leaves End at 2 and is rejected; stoi's own exceptions
// end in the same ELayoutError.
int Number(const TXmlNode *N, const std::string &Where) {
  if (!N) throw ELayoutError(Where + ": a number is missing");
  try {
    size_t End = 0;
    const int V = std::stoi(N->Text, &End);
    if (End == N->Text.size()) return V;
  } catch (const std::exception &) {
  }
  throw ELayoutError(Where + ": \"" + N->Text + "\" is not a number");
}

struct TGeometry {
  int X, Y, Width, Height;
};

TGeometry Geometry(const TXmlNode &Property, const std::string &Where) {
  const TXmlNode *R = Property.Child("rect");
  if (!R) throw ELayoutError(Where + ": geometry needs a <rect>");
  return {Number(R->Child("x"), Where), Number(R->Child("y"), Where),
          Number(R->Child("width"), Where), Number(R->Child("height"), Where)};
}

std::string String(const TXmlNode &Property, const std::string &Where) {
  const TXmlNode *S = Property.Child("string");
  if (!S) throw ELayoutError(Where + ": a <string> is expected");
  return S->Text;
}

TColor ColorNamed(const std::string &Name, const std::string &Where) {
  // Built once on first call; lookup is exact and case-sensitive, so "clblack" is an unknown
  // colour.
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
  // "OnClick()" gives "OnClick"; an absent node, "()" alone or "OnClick" without parentheses is
  // rejected, as at least one character must precede "()".
  std::string S = N ? N->Text : std::string();
  if (S.size() < 3 || S.substr(S.size() - 2) != "()")
    throw ELayoutError(Where + ": \"" + S + "\" is not of the form Name()");
  return S.substr(0, S.size() - 2);
}

} // namespace

void TFormReader::Read(std::string_view Layout) {
  FClass = FForm.ClassName();
  FWhere = "layout of " + FClass;
  const TXmlNode Ui = Parse(Layout);
  const TXmlNode &Top = *Ui.Child("widget");
  FForm.Name = Top.Attribute("name");
  // The form enters FMade under its own name, so connections may name it as sender and a component
  // of that name is refused as a duplicate.
  FMade = {{FForm.Name, &FForm}};
  FButtons.clear();
  // Components must exist before the tab stops and connections that name them, and the final check
  // needs every Used flag set.
  ReadFormProperties(Top);
  MakeComponents(Top);
  ReadFocusOrder(Ui);
  ConnectHandlers(Ui);
  CheckEverythingBound();
}

// The <ui> element, stored for this form's class, with a form <widget> in it.
TXmlNode TFormReader::Parse(std::string_view Layout) const {
  TXmlNode Ui;
  try {
    Ui = ParseXml(Layout);
  } catch (const EXmlError &E) {
    throw ELayoutError(FWhere + ": not readable at line " + std::to_string(E.Line()) + ": " +
                       E.what());
  }
  if (Ui.Tag != "ui") throw ELayoutError(FWhere + ": not a form layout (no <ui> element)");
  if (const TXmlNode *C = Ui.Child("class"); !C || C->Text != FClass)
    throw ELayoutError(FWhere + ": it is stored for class \"" + (C ? C->Text : "") + "\"");
  if (!Ui.Child("widget")) throw ELayoutError(FWhere + ": no form <widget>");
  return Ui;
}

// The form's own properties; the border style before the size, as it decides how the size is
// set, and the size and place once all are read.
void TFormReader::ReadFormProperties(const TXmlNode &Top) {
  // Without a geometry property the form gets a 0 by 0 client at 0, 0.
  TGeometry FormGeometry{0, 0, 0, 0};
  // Only <property> children are read here; child widgets are left to MakeComponents, and a
  // property repeated later overrides the earlier one.
  for (const TXmlNode &P : Top.Children) {
    if (P.Tag != "property") continue;
    const std::string Name = P.Attribute("name"), At = FWhere + ": " + FForm.Name + "." + Name;
    if (Name == "geometry")
      FormGeometry = Geometry(P, At);
    else if (Name == "windowTitle")
      FForm.SetCaption(String(P, At));
    else if (Name == "Color")
      FForm.Color = ColorNamed(String(P, At), At);
    else if (Name == "BorderStyle") {
      const std::string S = String(P, At);
      if (S != "bsDialog" && S != "bsSizeable")
        throw ELayoutError(At + ": unknown border style \"" + S + "\"");
      // Only these two border styles are known; any other string throws before the form changes.
      FForm.SetBorderStyle(S == "bsDialog" ? bsDialog : bsSizeable);
    } else if (Name == "font") {
      const TXmlNode *F = P.Child("font");
      if (!F) throw ELayoutError(At + ": a <font> is expected");
      if (const TXmlNode *Family = F->Child("family")) FForm.Font.Name = Family->Text;
      // Points at 96 pixels per inch, as a negative (em) pixel height: 8 pt is -11.
      if (const TXmlNode *Size = F->Child("pointsize"))
        FForm.Font.Height = -static_cast<int>(std::lround(Number(Size, At) * 96.0 / 72.0));
    } else
      throw ELayoutError(At + ": unknown property");
  }
  FForm.SetClientSize(FormGeometry.Width, FormGeometry.Height);
  FForm.SetPosition(FormGeometry.X, FormGeometry.Y);
}

void TFormReader::MakeComponents(const TXmlNode &Top) {
  // As in TBinder, C++17 evaluates the right side of = first, so MakeComponent's duplicate check
  // runs before this name enters FMade.
  for (const TXmlNode &W : Top.Children)
    if (W.Tag == "widget") FMade[W.Attribute("name")] = MakeComponent(W);
}

// One component: made, owned by the form, placed on it and stored in the published field.
TControl *TFormReader::MakeComponent(const TXmlNode &Widget) {
  const std::string Name = Widget.Attribute("name"), WClass = Widget.Attribute("class");
  const std::string At = FWhere + ": " + Name;
  auto Slot = FPublished.Components().find(Name);
  if (Slot == FPublished.Components().end() || FMade.contains(Name))
    throw ELayoutError(At + ": " + FClass + " publishes no component named \"" + Name + "\"");
  TControl *Control = nullptr;
  TButton *Button = nullptr;
  // Only images and buttons are made here; the class string and the field's variant alternative
  // must both match, so a TButton widget against a TImage** field throws.
  if (WClass == "TImage" && std::holds_alternative<TImage **>(Slot->second.Field)) {
    Control = *std::get<TImage **>(Slot->second.Field) =
        FForm.Own(std::make_unique<TImage>(&FForm));
  } else if (WClass == "TButton" && std::holds_alternative<TButton **>(Slot->second.Field)) {
    Control = Button = *std::get<TButton **>(Slot->second.Field) =
        FForm.Own(std::make_unique<TButton>(&FForm));
    FButtons.push_back(Button);
  } else {
    throw ELayoutError(At + ": class \"" + WClass + "\" does not match the published field");
  }
  Slot->second.Used = true;
  Control->Name = Name;
  Control->SetParent(&FForm);
  ReadComponentProperties(Widget, *Control, Button);
  return Control;
}

void TFormReader::ReadComponentProperties(const TXmlNode &Widget, TControl &Control,
                                          TButton *Button) {
  const std::string At = FWhere + ": " + Control.Name;
  for (const TXmlNode &P : Widget.Children) {
    // A <widget> inside a component throws rather than being skipped, and any tag other than
    // <property> is ignored.
    if (P.Tag == "widget") throw ELayoutError(At + ": components do not nest");
    if (P.Tag != "property") continue;
    const std::string PName = P.Attribute("name"), PAt = At + "." + PName;
    if (PName == "geometry") {
      const TGeometry G = Geometry(P, PAt);
      Control.SetBounds(G.X, G.Y, G.Width, G.Height);
    } else if (PName == "text" && Button) {
      Button->SetCaption(String(P, PAt));
    } else if (PName == "accessibleName") {
      Control.SetAccessibleName(String(P, PAt));
    } else if (PName == "accessibleDescription") {
      Control.SetAccessibleDescription(String(P, PAt));
    } else {
      throw ELayoutError(PAt + ": unknown property");
    }
  }
}

// The tab stops in their order; the first one has the focus when the window opens.
void TFormReader::ReadFocusOrder(const TXmlNode &Ui) {
  if (const TXmlNode *Stops = Ui.Child("tabstops")) {
    int Order = 0;
    // Every child's text is taken as a button name, whatever its tag; numbering counts from 0, so
    // a button listed twice keeps its later position.
    for (const TXmlNode &S : Stops->Children) {
      auto It = std::find_if(FButtons.begin(), FButtons.end(),
                             [&](TButton *B) { return B->Name == S.Text; });
      if (It == FButtons.end())
        throw ELayoutError(FWhere + ": tab stop \"" + S.Text + "\" is no button");
      (*It)->TabOrder = Order++;
    }
  }
  // Sorted on a copy so FButtons keeps widget order; stable_sort keeps that order among equal
  // TabOrder values, so with buttons A, B, C, stops B, A and C's TabOrder 0, the order is B, C, A.
  std::vector<TButton *> Order = FButtons;
  std::stable_sort(Order.begin(), Order.end(),
                   [](TButton *A, TButton *B) { return A->TabOrder < B->TabOrder; });
  FForm.SetFocusOrder(Order);
}

void TFormReader::ConnectHandlers(const TXmlNode &Ui) {
  // Only <connection> children count; without <connections> nothing is connected, and
  // CheckEverythingBound then throws for any published handler.
  if (const TXmlNode *Connections = Ui.Child("connections"))
    for (const TXmlNode &C : Connections->Children)
      if (C.Tag == "connection") Connect(C);
}

// One event of a component, or of the form, to the published handler of that name.
void TFormReader::Connect(const TXmlNode &C) {
  const std::string Sender = C.Child("sender") ? C.Child("sender")->Text : std::string();
  // Signal and slot lose their "()": a signal "OnClick()" connects event OnClick.
  const std::string Event = Callable(C.Child("signal"), FWhere);
  const std::string Slot = Callable(C.Child("slot"), FWhere);
  const std::string At = FWhere + ": " + Sender + "." + Event + " = " + Slot;
  // Every handler lives on the form, so the receiver must name it.
  if (!C.Child("receiver") || C.Child("receiver")->Text != FForm.Name)
    throw ELayoutError(At + ": handlers belong to the form " + FForm.Name);
  auto Handler = FPublished.Handlers().find(Slot);
  if (Handler == FPublished.Handlers().end())
    throw ELayoutError(At + ": " + FClass + " publishes no handler named \"" + Slot + "\"");
  auto Control = FMade.find(Sender);
  if (Control == FMade.end()) throw ELayoutError(At + ": no component named \"" + Sender + "\"");
  auto &H = Handler->second.Handler;
  auto *Image = dynamic_cast<TImage *>(Control->second);
  auto *Button = dynamic_cast<TButton *>(Control->second);
  // Only three events are known here: the form's OnCreate, a button's OnClick and an image's
  // OnMouseDown, each needing the handler type it stores.
  if (Control->second == &FForm && Event == "OnCreate" && std::holds_alternative<TNotifyEvent>(H))
    FForm.OnCreate = std::get<TNotifyEvent>(H);
  else if (Button && Event == "OnClick" && std::holds_alternative<TNotifyEvent>(H))
    Button->OnClick = std::get<TNotifyEvent>(H);
  else if (Image && Event == "OnMouseDown" && std::holds_alternative<TMouseEvent>(H))
    Image->OnMouseDown = std::get<TMouseEvent>(H);
  else
    throw ELayoutError(At + ": no such event, or the handler does not fit it");
  Handler->second.Used = true;
}

// The other way round: everything published must appear in the layout.
void TFormReader::CheckEverythingBound() const {
  for (const auto &[Name, Slot] : FPublished.Components())
    if (!Slot.Used)
      throw ELayoutError(FWhere + ": " + FClass + " publishes component \"" + Name +
                         "\", which the layout does not have");
  for (const auto &[Name, Slot] : FPublished.Handlers())
    if (!Slot.Used)
      throw ELayoutError(FWhere + ": " + FClass + " publishes handler \"" + Name +
                         "\", which the layout does not connect");
}
