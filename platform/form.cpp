/*
 * Builds a top-level window from its stored layout and forwards its window properties to the
 * backend. Create has the derived class publish its fields and handlers, reads the layout stored
 * under ClassName and hands both to Bind, which sets the form's own properties and lets TBinder
 * make, place and wire the components. Only then are the look applied and OnCreate raised. Bind
 * also keeps the layout's geometry and each control's bounds as made, which the fitting and
 * placing code starts from.
 */
#include "platform/form.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/native.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

TForm::TForm(TComponent *Owner) : TControl(Owner) {
  MakeNative(TElementKind::Form);
}

void TForm::SetCaption(const std::string &Caption) {
  FCaption = Caption;
  NativeSetText(Native(), Caption);
}

void TForm::SetBorderStyle(TFormBorderStyle Style) {
  FBorderStyle = Style;
  NativeSetBorderStyle(Native(), Style);
}

void TForm::SetClientSize(int Width, int Height) {
  NativeSetClientSize(Native(), FBorderStyle, Width, Height);
}

void TForm::SetAutoScroll(bool Scroll) {
  FAutoScroll = Scroll;
  NativeSetAutoScroll(Native(), Scroll);
}

void TForm::SetPosition(int Left, int Top) {
  // Kept so ScreenLeft and ScreenTop, which PlaceBeside reads from the main form, need no call to
  // the backend.
  FScreenLeft = Left, FScreenTop = Top;
  NativeSetScreenPosition(Native(), Left, Top);
}

TScreenArea TForm::ScreenArea() const {
  return NativeScreenArea(Native());
}

void TForm::SetFocusOrder(const std::vector<TControl *> &Controls) {
  std::vector<TNativeControl *> Elements;
  Elements.reserve(Controls.size());
  for (TControl *Control : Controls) Elements.push_back(&Control->Native());
  NativeSetFocusOrder(Native(), Elements);
}

void TForm::Create() {
  // Publish must fill the tables first: TBinder throws for every layout name they lack and for
  // every entry it leaves unused.
  TPublished Published;
  Publish(Published);
  Bind(ReadLayout(StoredLayout(), ClassName()), Published);
  // The look is sent after Bind because the layout may set Color and the font's name and height;
  // Show sends it again, as both are public fields that can change in between.
  NativeSetLook(Native(), Color, Font);
  if (OnCreate) OnCreate(this);
}

void TForm::Show() {
  NativeSetLook(Native(), Color, Font);
  NativeShow(Native(), Name);
}

bool TForm::Visible() const {
  return NativeVisible(Native());
}

void TForm::KeyDown(unsigned short &Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// Any form that is not the main form is only hidden, and the application goes on.
void TForm::Close() {
  if (FMainForm)
    NativeEnd(Native());
  else
    NativeHide(Native());
}

namespace {

// The layout's components made, owned by the form, placed on it and stored in the fields the
// form publishes under their names; then the handlers wired to their events.
class TBinder {
public:
  TBinder(TForm &Form, TPublished &Published, const TLayout &Layout)
      : FForm(Form), FPublished(Published), FLayout(Layout),
        FWhere("layout of " + Layout.ClassName) {}

  // Gives the controls made, in the layout's order.
  std::vector<TControl *> Bind() {
    // The form goes in under the layout's form name, so connections may name it as sender, and a
    // component bearing that name fails in Make as a duplicate.
    FMade = {{FLayout.FormName, &FForm}};
    std::vector<TControl *> Controls;
    // Since C++17 the right side of = runs first, so Make sees FMade without this name; were the
    // map entry created first, every component would look like a duplicate.
    for (const TLayoutComponent &C : FLayout.Components)
      Controls.push_back(FMade[C.Name] = Make(C));
    // Focus order needs every tabbable control made, connections need FMade complete, and the
    // final check needs the Used flags that Make and Connect set, hence this order.
    BindFocusOrder();
    for (const TLayoutConnection &C : FLayout.Connections) Connect(C);
    CheckEverythingBound();
    return Controls;
  }

private:
  // A component must match a published slot by name and by field type; the matching branch writes
  // the new, form-owned control through the slot's pointer to the field. A TButton in the layout
  // against a published TEdit** field falls through to the last throw.
  TControl *Make(const TLayoutComponent &C) {
    const std::string At = FWhere + ": " + C.Name;
    auto Slot = FPublished.Components().find(C.Name);
    // Both a name nobody publishes and one already made, the form's own included, end here.
    if (Slot == FPublished.Components().end() || FMade.contains(C.Name))
      throw ELayoutError(At + ": " + FLayout.ClassName + " publishes no component named \"" +
                         C.Name + "\"");
    TControl *Control = nullptr;
    TButton *Button = nullptr;
    TLabel *Label = nullptr;
    TEdit *Edit = nullptr;
    TListBox *List = nullptr;
    if (C.Class == "TImage" && std::holds_alternative<TImage **>(Slot->second.Field)) {
      Control = *std::get<TImage **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TImage>(&FForm));
    } else if (C.Class == "TButton" && std::holds_alternative<TButton **>(Slot->second.Field)) {
      Control = Button = *std::get<TButton **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TButton>(&FForm));
    } else if (C.Class == "TLabel" && std::holds_alternative<TLabel **>(Slot->second.Field)) {
      Control = Label = *std::get<TLabel **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TLabel>(&FForm));
    } else if (C.Class == "TEdit" && std::holds_alternative<TEdit **>(Slot->second.Field)) {
      Control = Edit = *std::get<TEdit **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TEdit>(&FForm));
    } else if (C.Class == "TListBox" && std::holds_alternative<TListBox **>(Slot->second.Field)) {
      Control = List = *std::get<TListBox **>(Slot->second.Field) =
          FForm.Own(std::make_unique<TListBox>(&FForm));
    } else {
      throw ELayoutError(At + ": class \"" + C.Class + "\" does not match the published field");
    }
    Slot->second.Used = true;
    Control->Name = C.Name;
    Control->SetParent(&FForm);
    if (C.Geometry)
      Control->SetBounds(C.Geometry->X, C.Geometry->Y, C.Geometry->Width, C.Geometry->Height);
    // Text belongs only to buttons, labels and text fields; on an image or a list box it is an
    // error, not ignored.
    if (C.Text && !Button && !Label && !Edit) throw ELayoutError(At + ".text: unknown property");
    if (C.Text && Button) Button->SetCaption(*C.Text);
    if (C.Text && Label) Label->SetCaption(*C.Text);
    if (C.Text && Edit) Edit->SetText(*C.Text);
    // Labels and images take no focus; the other three go into FTabbable in layout order, which
    // fills in the focus order after the tab stops.
    if (Button || Edit || List) FTabbable.push_back(Control);
    if (C.AccessibleName) Control->SetAccessibleName(*C.AccessibleName);
    if (C.AccessibleDescription) Control->SetAccessibleDescription(*C.AccessibleDescription);
    return Control;
  }

  // The tab stops in their order, then the buttons, text fields and list boxes that have none,
  // in the layout's order.
  void BindFocusOrder() {
    std::vector<TControl *> Order;
    // Each stop must name a tabbable control, and a name listed twice keeps its first place: stops
    // B, A, B with tabbable A, B, C give B, A, C, and TabOrder 0, 1, 2.
    for (const std::string &Name : FLayout.TabStops) {
      auto It = std::find_if(FTabbable.begin(), FTabbable.end(),
                             [&](TControl *B) { return B->Name == Name; });
      if (It == FTabbable.end())
        throw ELayoutError(FWhere + ": tab stop \"" + Name + "\" is no button");
      if (std::find(Order.begin(), Order.end(), *It) == Order.end()) Order.push_back(*It);
    }
    for (TControl *B : FTabbable)
      if (std::find(Order.begin(), Order.end(), B) == Order.end()) Order.push_back(B);
    for (size_t I = 0; I < Order.size(); ++I) {
      if (auto *Button = dynamic_cast<TButton *>(Order[I])) Button->TabOrder = static_cast<int>(I);
      if (auto *Edit = dynamic_cast<TEdit *>(Order[I])) Edit->TabOrder = static_cast<int>(I);
      if (auto *List = dynamic_cast<TListBox *>(Order[I])) List->TabOrder = static_cast<int>(I);
    }
    FForm.SetFocusOrder(Order);
  }

  // One event of a component, or of the form, to the published handler of that name.
  void Connect(const TLayoutConnection &C) {
    // Handler and sender are found first; then sender kind, event name and handler type together
    // pick the one field to set. A list box's OnClick takes a TNotifyEvent; the same event with a
    // TMouseEvent handler throws.
    const std::string At = FWhere + ": " + C.Sender + "." + C.Event + " = " + C.Handler;
    auto Handler = FPublished.Handlers().find(C.Handler);
    if (Handler == FPublished.Handlers().end())
      throw ELayoutError(At + ": " + FLayout.ClassName + " publishes no handler named \"" +
                         C.Handler + "\"");
    auto Control = FMade.find(C.Sender);
    if (Control == FMade.end())
      throw ELayoutError(At + ": no component named \"" + C.Sender + "\"");
    auto &H = Handler->second.Handler;
    auto *Image = dynamic_cast<TImage *>(Control->second);
    auto *Button = dynamic_cast<TButton *>(Control->second);
    auto *Edit = dynamic_cast<TEdit *>(Control->second);
    auto *List = dynamic_cast<TListBox *>(Control->second);
    if (Control->second == &FForm && C.Event == "OnCreate" &&
        std::holds_alternative<TNotifyEvent>(H))
      FForm.OnCreate = std::get<TNotifyEvent>(H);
    else if (Control->second == &FForm && C.Event == "OnKeyDown" &&
             std::holds_alternative<TKeyEvent>(H))
      FForm.OnKeyDown = std::get<TKeyEvent>(H);
    else if (Button && C.Event == "OnClick" && std::holds_alternative<TNotifyEvent>(H))
      Button->OnClick = std::get<TNotifyEvent>(H);
    else if (List && C.Event == "OnClick" && std::holds_alternative<TNotifyEvent>(H))
      List->OnClick = std::get<TNotifyEvent>(H);
    else if (Image && C.Event == "OnMouseDown" && std::holds_alternative<TMouseEvent>(H))
      Image->OnMouseDown = std::get<TMouseEvent>(H);
    else if (Edit && C.Event == "OnAccept" && std::holds_alternative<TNotifyEvent>(H))
      Edit->OnAccept = std::get<TNotifyEvent>(H);
    else
      throw ELayoutError(At + ": no such event, or the handler does not fit it");
    // Nothing stops one handler serving several events; each successful connection marks it used
    // again.
    Handler->second.Used = true;
  }

  // The other way round: everything published must appear in the layout.
  void CheckEverythingBound() const {
    // Runs last, so Used reflects every Make and Connect; components are checked before handlers,
    // and the first unused one throws.
    for (const auto &[Name, Slot] : FPublished.Components())
      if (!Slot.Used)
        throw ELayoutError(FWhere + ": " + FLayout.ClassName + " publishes component \"" + Name +
                           "\", which the layout does not have");
    for (const auto &[Name, Slot] : FPublished.Handlers())
      if (!Slot.Used)
        throw ELayoutError(FWhere + ": " + FLayout.ClassName + " publishes handler \"" + Name +
                           "\", which the layout does not connect");
  }

  TForm &FForm;
  TPublished &FPublished;
  const TLayout &FLayout;
  const std::string FWhere;
  std::map<std::string, TControl *> FMade; // by name, the form itself included
  std::vector<TControl *> FTabbable; // buttons, text fields and list boxes, in the layout's order
};

} // namespace

// The form's own properties first, the border style before the size, as it decides how the
// size is set; then the components.
void TForm::Bind(const TLayout &Layout, TPublished &Published) {
  Name = Layout.FormName;
  if (Layout.Caption) SetCaption(*Layout.Caption);
  // Stored only; the colour and the font reach the backend with NativeSetLook in Create.
  if (Layout.Color) Color = *Layout.Color;
  if (Layout.BorderStyle) SetBorderStyle(*Layout.BorderStyle);
  if (Layout.AutoScroll) SetAutoScroll(*Layout.AutoScroll);
  if (Layout.FontFamily) Font.Name = *Layout.FontFamily;
  if (Layout.FontHeight) Font.Height = *Layout.FontHeight;
  // The layout's geometry is kept apart from the live size and place, so PlaceBeside and
  // FitToWidth start from it every time.
  FLayoutLeft = Layout.Geometry.X, FLayoutTop = Layout.Geometry.Y;
  FLayoutWidth = Layout.Geometry.Width, FLayoutHeight = Layout.Geometry.Height;
  SetClientSize(Layout.Geometry.Width, Layout.Geometry.Height);
  SetPosition(Layout.Geometry.X, Layout.Geometry.Y);
  FControls = TBinder(*this, Published, Layout).Bind();
  // Cleared so a second Bind replaces the bounds, keeping FLayoutBounds[I] the rectangle of
  // FControls[I] as made; a control at Left 8 with Width 75 is stored with Right 83.
  FLayoutBounds.clear();
  for (const TControl *C : FControls)
    FLayoutBounds.push_back({C->Left(), C->Top(), C->Left() + C->Width(), C->Top() + C->Height()});
}
