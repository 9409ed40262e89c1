#include "platform/form_reader.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/qt/qt_widget.h"

#include <QPushButton>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The layout as a small element tree.
struct TNode {
  std::string Tag;
  std::map<std::string, std::string> Attributes;
  std::string Text;
  std::vector<TNode> Children;

  const TNode *Child(const std::string &Name) const {
    for (const TNode &C : Children)
      if (C.Tag == Name) return &C;
    return nullptr;
  }
  std::string Attribute(const std::string &Name) const {
    auto It = Attributes.find(Name);
    return It == Attributes.end() ? std::string() : It->second;
  }
};

TNode Parse(std::string_view Text, const std::string &Where) {
  QXmlStreamReader Xml(QByteArray(Text.data(), static_cast<qsizetype>(Text.size())));
  TNode Root;
  std::vector<TNode *> Open{&Root};
  while (!Xml.atEnd()) {
    switch (Xml.readNext()) {
    case QXmlStreamReader::StartElement: {
      TNode N;
      N.Tag = Xml.name().toString().toStdString();
      for (const QXmlStreamAttribute &A : Xml.attributes())
        N.Attributes[A.name().toString().toStdString()] = A.value().toString().toStdString();
      Open.back()->Children.push_back(std::move(N));
      Open.push_back(&Open.back()->Children.back());
      break;
    }
    case QXmlStreamReader::EndElement:
      Open.pop_back();
      break;
    case QXmlStreamReader::Characters:
      if (!Xml.isWhitespace()) Open.back()->Text += Xml.text().toString().toStdString();
      break;
    default:
      break;
    }
  }
  if (Xml.hasError())
    throw ELayoutError(Where + ": not readable at line " + std::to_string(Xml.lineNumber()) + ": " +
                       Xml.errorString().toStdString());
  if (Root.Children.size() != 1 || Root.Children[0].Tag != "ui")
    throw ELayoutError(Where + ": not a form layout (no <ui> element)");
  return std::move(Root.Children[0]);
}

int Number(const TNode *N, const std::string &Where) {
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

TGeometry Geometry(const TNode &Property, const std::string &Where) {
  const TNode *R = Property.Child("rect");
  if (!R) throw ELayoutError(Where + ": geometry needs a <rect>");
  return {Number(R->Child("x"), Where), Number(R->Child("y"), Where),
          Number(R->Child("width"), Where), Number(R->Child("height"), Where)};
}

std::string String(const TNode &Property, const std::string &Where) {
  const TNode *S = Property.Child("string");
  if (!S) throw ELayoutError(Where + ": a <string> is expected");
  return S->Text;
}

TColor ColorNamed(const std::string &Name, const std::string &Where) {
  static const std::map<std::string, TColor> Colors{
      {"clBlack", clBlack},         {"clWhite", clWhite},          {"clRed", clRed},
      {"clBlue", clBlue},           {"clCream", clCream},          {"clBtnFace", clBtnFace},
      {"clBtnShadow", clBtnShadow}, {"clWindowText", clWindowText}};
  auto It = Colors.find(Name);
  if (It == Colors.end()) throw ELayoutError(Where + ": unknown colour \"" + Name + "\"");
  return It->second;
}

// "Name()" as Designer writes signals and slots.
std::string Callable(const TNode *N, const std::string &Where) {
  std::string S = N ? N->Text : std::string();
  if (S.size() < 3 || S.substr(S.size() - 2) != "()")
    throw ELayoutError(Where + ": \"" + S + "\" is not of the form Name()");
  return S.substr(0, S.size() - 2);
}

} // namespace

void TFormReader::Read(std::string_view Layout) {
  const std::string Class = FForm.ClassName();
  const std::string Where = "layout of " + Class;
  const TNode Ui = Parse(Layout, Where);
  if (const TNode *C = Ui.Child("class"); !C || C->Text != Class)
    throw ELayoutError(Where + ": it is stored for class \"" + (C ? C->Text : "") + "\"");
  const TNode *Top = Ui.Child("widget");
  if (!Top) throw ELayoutError(Where + ": no form <widget>");
  FForm.Name = Top->Attribute("name");

  TPublished Published;
  FForm.Publish(Published);

  // The form's own properties; the border style first, as it decides how the size is set.
  TGeometry FormGeometry{0, 0, 0, 0};
  for (const TNode &P : Top->Children) {
    if (P.Tag != "property") continue;
    const std::string Name = P.Attribute("name"), At = Where + ": " + FForm.Name + "." + Name;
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
      FForm.SetBorderStyle(S == "bsDialog" ? bsDialog : bsSizeable);
    } else if (Name == "font") {
      const TNode *F = P.Child("font");
      if (!F) throw ELayoutError(At + ": a <font> is expected");
      if (const TNode *Family = F->Child("family")) FForm.Font.Name = Family->Text;
      // Points at 96 pixels per inch, as a negative (em) pixel height: 8 pt is -11.
      if (const TNode *Size = F->Child("pointsize"))
        FForm.Font.Height = -static_cast<int>(std::lround(Number(Size, At) * 96.0 / 72.0));
    } else
      throw ELayoutError(At + ": unknown property");
  }
  FForm.SetClientSize(FormGeometry.Width, FormGeometry.Height);
  FForm.SetPosition(FormGeometry.X, FormGeometry.Y);

  // Components: made, owned by the form, placed on it and stored in the published field.
  std::map<std::string, TControl *> Made{{FForm.Name, &FForm}};
  std::vector<TButton *> Buttons;
  for (const TNode &W : Top->Children) {
    if (W.Tag != "widget") continue;
    const std::string Name = W.Attribute("name"), WClass = W.Attribute("class");
    const std::string At = Where + ": " + Name;
    auto Slot = Published.Components().find(Name);
    if (Slot == Published.Components().end() || Made.contains(Name))
      throw ELayoutError(At + ": " + Class + " publishes no component named \"" + Name + "\"");
    TControl *Control = nullptr;
    TButton *Button = nullptr;
    if (WClass == "TImage" && std::holds_alternative<TImage **>(Slot->second.Field)) {
      Control = *std::get<TImage **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TImage>(&FForm));
    } else if (WClass == "TButton" && std::holds_alternative<TButton **>(Slot->second.Field)) {
      Control = Button = *std::get<TButton **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TButton>(&FForm));
      Buttons.push_back(Button);
    } else {
      throw ELayoutError(At + ": class \"" + WClass + "\" does not match the published field");
    }
    Slot->second.Used = true;
    Control->Name = Name;
    Control->SetParent(&FForm);
    for (const TNode &P : W.Children) {
      if (P.Tag == "widget") throw ELayoutError(At + ": components do not nest");
      if (P.Tag != "property") continue;
      const std::string PName = P.Attribute("name"), PAt = At + "." + PName;
      if (PName == "geometry") {
        const TGeometry G = Geometry(P, PAt);
        Control->SetBounds(G.X, G.Y, G.Width, G.Height);
      } else if (PName == "text" && Button) {
        Button->SetCaption(String(P, PAt));
      } else if (PName == "accessibleName") {
        WidgetOf(*Control)->setAccessibleName(QString::fromStdString(String(P, PAt)));
      } else if (PName == "accessibleDescription") {
        WidgetOf(*Control)->setAccessibleDescription(QString::fromStdString(String(P, PAt)));
      } else {
        throw ELayoutError(PAt + ": unknown property");
      }
    }
    Made[Name] = Control;
  }

  // Focus order: the tab stops in their order, the first one focused when the window opens.
  if (const TNode *Stops = Ui.Child("tabstops")) {
    int Order = 0;
    for (const TNode &S : Stops->Children) {
      auto It = std::find_if(Buttons.begin(), Buttons.end(),
                             [&](TButton *B) { return B->Name == S.Text; });
      if (It == Buttons.end())
        throw ELayoutError(Where + ": tab stop \"" + S.Text + "\" is no button");
      (*It)->TabOrder = Order++;
    }
  }
  std::stable_sort(Buttons.begin(), Buttons.end(),
                   [](TButton *A, TButton *B) { return A->TabOrder < B->TabOrder; });
  for (size_t I = 1; I < Buttons.size(); ++I)
    QWidget::setTabOrder(WidgetOf(*Buttons[I - 1]), WidgetOf(*Buttons[I]));
  if (!Buttons.empty()) WidgetOf(*Buttons.front())->setFocus();

  // Events to handlers.
  if (const TNode *Connections = Ui.Child("connections")) {
    for (const TNode &C : Connections->Children) {
      if (C.Tag != "connection") continue;
      const std::string Sender = C.Child("sender") ? C.Child("sender")->Text : std::string();
      const std::string Event = Callable(C.Child("signal"), Where);
      const std::string Slot = Callable(C.Child("slot"), Where);
      const std::string At = Where + ": " + Sender + "." + Event + " = " + Slot;
      if (!C.Child("receiver") || C.Child("receiver")->Text != FForm.Name)
        throw ELayoutError(At + ": handlers belong to the form " + FForm.Name);
      auto Handler = Published.Handlers().find(Slot);
      if (Handler == Published.Handlers().end())
        throw ELayoutError(At + ": " + Class + " publishes no handler named \"" + Slot + "\"");
      auto Control = Made.find(Sender);
      if (Control == Made.end()) throw ELayoutError(At + ": no component named \"" + Sender + "\"");
      auto &H = Handler->second.Handler;
      auto *Image = dynamic_cast<TImage *>(Control->second);
      auto *Button = dynamic_cast<TButton *>(Control->second);
      if (Control->second == &FForm && Event == "OnCreate" &&
          std::holds_alternative<TNotifyEvent>(H))
        FForm.OnCreate = std::get<TNotifyEvent>(H);
      else if (Button && Event == "OnClick" && std::holds_alternative<TNotifyEvent>(H))
        Button->OnClick = std::get<TNotifyEvent>(H);
      else if (Image && Event == "OnMouseDown" && std::holds_alternative<TMouseEvent>(H))
        Image->OnMouseDown = std::get<TMouseEvent>(H);
      else
        throw ELayoutError(At + ": no such event, or the handler does not fit it");
      Handler->second.Used = true;
    }
  }

  // The other way round: everything published must appear in the layout.
  for (const auto &[Name, Slot] : Published.Components())
    if (!Slot.Used)
      throw ELayoutError(Where + ": " + Class + " publishes component \"" + Name +
                         "\", which the layout does not have");
  for (const auto &[Name, Slot] : Published.Handlers())
    if (!Slot.Used)
      throw ELayoutError(Where + ": " + Class + " publishes handler \"" + Name +
                         "\", which the layout does not connect");
}
