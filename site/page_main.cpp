// The page's program: clipdemo's program block, in the page's language, with the pass view
// below the form.
#include "platform/application.h"
#include "site/page_language.h"
#include "site/page_link.h"
#include "site/page_practice.h"
#include "trace/translation.h"
#include "window/main_form.h"
#include "window/pass_view.h"
#include "window/point_link.h"
#include "window/practice_link.h"
#include "window/program.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>
#include <utility>

namespace {

// clang-format off
// The page's notice that the address's link was not entered (#points-notice), with the
// sentence that names its first wrong word, the Size bytes at Token, and its place, after the
// notice's own words, as text: Wrong, or Missing when there is no word. The word is shown in
// whole characters (the reader cuts it to 40 bytes, maybe inside one), with each control
// character and each mark that would turn the direction of the text after it as '?'.
EM_JS(void, clipdemo_site_bad_link, (const char *Wrong, const char *Missing, int Place,
                                     const char *Token, int Size), {
  const notice = document.getElementById("points-notice");
  if (!notice) return;
  const shown = (c) => {
    const n = c.codePointAt(0);
    return n < 32 || (n >= 127 && n < 160) || n === 0x200e || n === 0x200f ||
      (n >= 0x202a && n <= 0x202e) || (n >= 0x2066 && n <= 0x2069) ? "?" : c;
  };
  const chars = [...new TextDecoder().decode(HEAPU8.subarray(Token, Token + Size))];
  if (chars.length && chars[chars.length - 1].codePointAt(0) === 0xfffd) chars.pop();
  const word = chars.map(shown).join("");
  notice.append(" " + UTF8ToString(word ? Wrong : Missing).replace("{0}", Place)
    .replace("{1}", () => word));
  notice.hidden = false;
});
// clang-format on

// The scene the address names, or none, with the page's notice naming the first wrong word.
// Its place in bytes is its place in characters: all before it is ASCII, as any other
// character is itself wrong.
TSceneLink LinkScene(const std::string &Fragment) {
  TSceneReading Reading = ReadSceneLink(Fragment);
  if (Reading.Scene) return std::move(*Reading.Scene);
  clipdemo_site_bad_link(Tr("It goes wrong at character {0}: \"{1}\"."),
                         Tr("It goes wrong at character {0}: a figure is missing there."),
                         static_cast<int>(Reading.Place), Reading.Token.data(),
                         static_cast<int>(Reading.Token.size()));
  return {};
}

// The view traces the last segment at the next animation frame, once however many presses
// came in between, so that a press draws the form's picture alone.
EM_BOOL ShowPasses(double /*Time*/, void * /*UserData*/) {
  if (PassView) PassView->ShowPending();
  return EM_FALSE; // once
}

// The pass view, made once and watching the form from then on. A layout that does not fit is
// said in the form's place.
void MakePassView() {
  static bool Made = false;
  if (Made || !Form1) return;
  Made = true;
  Application->CreateForm(PassView);
  if (!PassView) return;
  PassView->SetCaption(Tr("Passes")); // its block's caption bar, in the page's language
  PassView->OnPending = [] { emscripten_request_animation_frame(ShowPasses, nullptr); };
  PassView->Watch(*Form1);
}

// The view made if it is not yet, and shown after the form, so that it stands below it and the
// form keeps the focus.
void ShowPassView() {
  MakePassView();
  if (PassView) PassView->Show();
}

// clang-format off
// The view is made after the form's first frame is drawn, so that the frame waits for the form
// alone, or at the first press anywhere on the page if that comes sooner: a press goes to the
// document before it reaches the form's picture, so the view is watching when the picture
// takes it and no segment is missed. Whichever comes first, the other then does nothing.
EM_JS(void, clipdemo_site_make_view_soon, (), {
  const make = () => {
    document.removeEventListener("pointerdown", make, true);
    _clipdemo_site_make_view();
  };
  document.addEventListener("pointerdown", make, true);
  requestAnimationFrame(() => setTimeout(make, 0));
});
// clang-format on

// The view's own case that the address names, once its points are shown: its segment against
// its area, or against the form's visible area; an area alone, the form's last segment against
// it, and nothing when no point came with it.
void ShowLinkCase(const TSceneLink &Scene) {
  if (!PassView || !Form1 || (!Scene.Segment && !Scene.Area)) return;
  PassView->ShowPending();
  std::optional<TSegment> Segment = Scene.Segment;
  if (!Segment && PassView->StepCount() > 0) Segment = PassView->Shown().Segment;
  if (Segment) PassView->Explore(*Segment, Scene.Area.value_or(Form1->VisibleArea));
}

} // namespace

// Not once the demonstration has ended, when the form has left the page.
extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_site_make_view() {
  if (!PassView && Form1 && Form1->Visible()) ShowPassView();
}

// Nothing here throws but what ends any program (memory exhausted), which may end this one too.
int main(int argc, char *argv[]) { // NOLINT(bugprone-exception-escape)
  UsePageLanguage();
  DescribeProgram(*Application);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  if (Form1) {
    // The picture's accessible words from window/main_form.ui, in the page's language; the
    // form's own texts and its picture stay as they are.
    Form1->Image1->SetAccessibleName(Tr("Visible area picture"));
    Form1->Image1->SetAccessibleDescription(
        Tr("Each press adds a point. The segment from the previous point is drawn dotted red, "
           "and its part inside the cream visible area solid blue."));
  }
  WireCopyLink();
  // Points the address names are entered before the form is shown, so that its first frame
  // already holds them, with the view made first and watching, so that it shows the last of
  // them as after a press, and then the case of its own the address names, if any. Without
  // them the view waits for the form's first frame. An address for the practice names no
  // points; the practice is shown once the form is.
  const std::string Fragment = PageFragment();
  const bool Practice = PracticeOfLink(Fragment).has_value();
  const TSceneLink Scene = Form1 && !Practice ? LinkScene(Fragment) : TSceneLink{};
  if (!Scene.Points.empty() || Scene.Segment) MakePassView();
  if (Form1) EnterPoints(*Form1, Scene.Points);
  ShowLinkCase(Scene);
  const int Status = Application->Run();
  if (Status == 0) {
    WirePracticePart(Fragment);
    if (PassView)
      ShowPassView();
    else
      clipdemo_site_make_view_soon();
  }
  return Status;
}
