/*
 * Gives the application clipdemo's title, usage text, version and app id. Tells whether --passes
 * is among the arguments. Replays points as left-button presses through the form's own handler.
 */
#include "window/program.h"
#include "platform/application.h"
#include "window/main_form.h"

#include <string_view>

namespace {

// Stored as Application.Usage. Of its options, WantsPassView here reads --passes, while
// ReadPointsOption and ReadPracticeOption read --points, --practice and --seed.
constexpr const char *Usage = R"(Usage: clipdemo [--passes] [--practice [--seed S]] [--points FILE]
                [--segment X1 Y1 X2 Y2 [--area L T R B]]
                [TOOLKIT-OPTION]...
Shows how straight segments are clipped against a rectangular window: every mouse press on
the picture adds a point, joined to the previous one by a dotted red line whose part inside
the visible area is drawn in solid blue.

      --passes   also open the pass view beside the window: the last segment's clipping
                 step by step, on a picture of its own
      --practice also open the practice window beside it: the segments of the exercise
                 sets of cliptrace --exam, one question a step (the codes, the first
                 test, each pass's exchange, edge, new P1 and its code, the verdict),
                 each answer checked at once, the fault behind a wrong one named
      --seed S   the practice's first exercise set, 0 to 18446744073709551615, as
                 cliptrace --exam --seed S makes it; without it a new seed each time,
                 which the window shows
      --points FILE
                 enter the points of FILE at start, as presses on the picture, in order:
                 one "X Y" a line, as cliptrace --points reads them ('#' starts a
                 comment, blank lines are skipped); '-' reads standard input. A bad file
                 is one line on standard error naming the line and the token, status 2,
                 and no window
      --segment X1 Y1 X2 Y2 [--area L T R B]
                 open the pass view on a case of its own: that segment, clipped against
                 that area (the form's visible area without --area), as a shared link's
                 segment= and area= open it on the page; the form is left as it is
  -h, --help     print this help and exit
      --version  print the version and exit

The toolkit's own options, such as -display NAME, -platform NAME or -style NAME, work as in
every Qt program; other arguments are ignored.
)";

} // namespace

void DescribeProgram(TApplication &Application) {
  Application.Title = "clipdemo";
  Application.Usage = Usage;
  Application.Version = CLIPDEMO_VERSION;
  Application.AppId = CLIPDEMO_APP_ID;
}

bool WantsPassView(int Argc, char **Argv) {
  // Only an exact "--passes" matches, at any position, and it takes no value after it.
  for (int I = 1; I < Argc; ++I)
    if (std::string_view(Argv[I]) == "--passes") return true;
  return false;
}

void EnterPoints(TForm1 &Form, const std::vector<TPoint> &Points) {
  // A point is entered only while the form has a picture with a press handler; otherwise it is
  // skipped. Each call passes mbLeft, shift state 0 and the point's X and Y, as a press by hand
  // would.
  for (const TPoint &P : Points)
    if (Form.Image1 && Form.Image1->OnMouseDown)
      Form.Image1->OnMouseDown(Form.Image1, mbLeft, 0, P.X, P.Y);
}
