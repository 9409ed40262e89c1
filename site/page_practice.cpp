#include "site/page_practice.h"
#include "platform/application.h"
#include "site/page_language.h"
#include "site/page_link.h"
#include "window/main_form.h"
#include "window/practice_link.h"
#include "window/practice_view.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>

namespace {

// clang-format off
// The part on <html data-part>, which page.css shows by; the switch's link of the part shown
// is marked current, and the language switch keeps the part.
EM_JS(void, clipdemo_site_show_part, (int Practice), {
  const part = Practice ? "practice" : "demonstration";
  document.documentElement.dataset.part = part;
  for (const link of document.querySelectorAll("#parts a[data-part]")) {
    if (link.dataset.part === part) link.setAttribute("aria-current", "page");
    else link.removeAttribute("aria-current");
  }
  for (const link of document.querySelectorAll("#languages a[hreflang]")) {
    const url = new URL(link.href);
    url.hash = location.hash;
    link.href = url.href;
  }
});
// The address names the seed in place of what it said, with no new entry in the history.
EM_JS(void, clipdemo_site_name_fragment, (const char *Fragment), {
  history.replaceState(history.state, "", "#" + UTF8ToString(Fragment));
});
EM_JS(void, clipdemo_site_follow_address, (), {
  window.addEventListener("hashchange", () => _clipdemo_site_address_changed());
});
EM_JS(int, clipdemo_site_focus_free, (), {
  return !document.activeElement || document.activeElement === document.body ? 1 : 0;
});
// clang-format on

void ShowPart(const std::string &Fragment);

// The practice view, made at its first showing, after the form, which stays the main one, and
// after its words are there; the address is read again then, as it may have changed meanwhile.
void ShowPractice(const TPracticeLink &Link) {
  static bool Worded = false;
  if (!Worded) {
    UsePracticeLanguage([] {
      Worded = true;
      ShowPart(PageFragment());
    });
    return;
  }
  if (!PracticeView) Application->CreateForm(PracticeView);
  if (!PracticeView) return;
  if (!PracticeView->Started() || (Link.Seed && *Link.Seed != PracticeView->Session().Seed()))
    PracticeView->Start(Link.Seed.value_or(TPracticeView::NewSeed()));
  if (!Link.Seed)
    clipdemo_site_name_fragment(PracticeFragment(PracticeView->Session().Seed()).c_str());
  PracticeView->Show();
  clipdemo_site_show_part(1);
  PracticeView->PracticeAnswer->SetFocus();
}

// While the page waits for its catalog its body is hidden, and a hidden element takes no focus:
// the part shown at load gets it at the first frame, when nothing else has it, before the
// pass view is made, which would otherwise take it far down the page.
EM_BOOL FocusThePart(double /*Time*/, void * /*UserData*/) {
  if (!clipdemo_site_focus_free() || !Form1 || !Form1->Visible()) return EM_FALSE;
  if (PracticeView && PracticeView->Visible())
    PracticeView->PracticeAnswer->SetFocus();
  else
    Form1->Button1->SetFocus();
  return EM_FALSE; // once
}

void ShowPart(const std::string &Fragment) {
  // Not once the demonstration has ended, when the forms have left the page.
  if (!Form1 || !Form1->Visible()) return;
  if (const std::optional<TPracticeLink> Link = PracticeOfLink(Fragment)) {
    ShowPractice(*Link);
    return;
  }
  clipdemo_site_show_part(0);
}

} // namespace

// A link of the demonstration pasted into the tab (points, a case, or words that are neither)
// starts afresh, as opening it does: the form's starting picture, the first press from (0, 0),
// the view's history and its case as the link names them, and a notice for a bad one. The
// parts' own links ("#" and the practice's) switch the part and keep what was entered.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_site_address_changed() {
  const std::string Fragment = PageFragment();
  if (!Fragment.empty() && !PracticeOfLink(Fragment)) {
    StartAfresh();
    return;
  }
  ShowPart(Fragment);
}

void WirePracticePart(const std::string &Fragment) {
  clipdemo_site_follow_address();
  ShowPart(Fragment);
  emscripten_request_animation_frame(FocusThePart, nullptr);
}
