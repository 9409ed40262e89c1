#include "platform/form.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/web/web_native.h"

#include <vector>

// A form is a block of the page with the form's face colour and font; its screen position
// and border style have nothing to act on in a page and are only kept.
TForm::TForm(TComponent *Owner) : TControl(Owner, NativeOf(ekForm, this)) {}

std::string TForm::Caption() const {
  return Native().Text;
}

void TForm::SetCaption(const std::string &Caption) {
  Native().Text = Caption;
}

void TForm::SetBorderStyle(TFormBorderStyle Style) {
  FBorderStyle = Style;
}

void TForm::SetClientSize(int Width, int Height) {
  SetBounds(Left(), Top(), Width, Height);
}

void TForm::SetPosition(int Left, int Top) {
  Native().Left = Left;
  Native().Top = Top;
}

void TForm::SetFocusOrder(const std::vector<TButton *> &Buttons) {
  std::vector<int> Elements;
  Elements.reserve(Buttons.size());
  for (const TButton *Button : Buttons) Elements.push_back(ElementOf(*Button));
  clipdemo_dom_set_focus_order(ElementOf(*this), Elements.data(),
                               static_cast<int>(Elements.size()));
}

void TForm::Loaded() {
  clipdemo_dom_set_font(ElementOf(*this), Font.Name.c_str(), Font.Height, Font.Style,
                        ColorToPixel(Font.Color));
  clipdemo_dom_set_background(ElementOf(*this), ColorToPixel(Color));
}

// The page's title is the window's caption; the first button in the focus order gets the focus.
void TForm::Show() {
  clipdemo_dom_set_background(ElementOf(*this), ColorToPixel(Color));
  clipdemo_dom_set_title(Native().Text.c_str());
  clipdemo_dom_show(ElementOf(*this), Name.c_str());
  FlushPictures();
}

bool TForm::Visible() const {
  return clipdemo_dom_visible(ElementOf(*this)) != 0;
}

// A page cannot close itself: closing the main form ends the program by putting a notice in
// the form's place, after which nothing on it responds.
void TForm::Close() {
  if (Application->MainForm() == this)
    clipdemo_dom_end(ElementOf(*this));
  else
    clipdemo_dom_hide(ElementOf(*this));
}
