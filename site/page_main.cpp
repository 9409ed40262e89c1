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
#include <vector>

namespace {

// clang-format off
// The page's notice that the address's points were not entered (#points-notice).
EM_JS(void, clipdemo_site_bad_points, (), {
  const notice = document.getElementById("points-notice");
  if (notice) notice.hidden = false;
});
// clang-format on

// The points the address names, or none, with the page's notice when it names them wrongly.
std::vector<TPoint> LinkPoints(const std::string &Fragment) {
  const std::optional<std::vector<TPoint>> Points = PointsOfLink(Fragment);
  if (!Points) clipdemo_site_bad_points();
  return Points.value_or(std::vector<TPoint>{});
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
  // them as after a press. Without them the view waits for the form's first frame.
  // An address for the practice names no points; the practice is shown once the form is.
  const std::string Fragment = PageFragment();
  const bool Practice = PracticeOfLink(Fragment).has_value();
  const std::vector<TPoint> Points =
      Form1 && !Practice ? LinkPoints(Fragment) : std::vector<TPoint>{};
  if (!Points.empty()) MakePassView();
  if (Form1) EnterPoints(*Form1, Points);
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
