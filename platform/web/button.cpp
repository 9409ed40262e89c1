#include "platform/button.h"
#include "platform/web/web_native.h"

#include <emscripten.h>

TButton::TButton(TComponent *Owner) : TControl(Owner, NativeOf(ekButton, this)) {}

std::string TButton::Caption() const {
  return Native().Text;
}

void TButton::SetCaption(const std::string &Caption) {
  Native().Text = Caption;
  clipdemo_dom_set_text(ElementOf(*this), Caption.c_str());
}

void TButton::Click() {
  if (OnClick) OnClick(this);
}

// A click with the mouse, or Enter or Space on the focused button, as the page reports it.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_web_click(void *Button) {
  static_cast<TButton *>(Button)->Click();
  FlushPictures();
}
