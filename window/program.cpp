#include "window/program.h"
#include "platform/application.h"

namespace {

constexpr const char *Usage = R"(Usage: clipdemo [TOOLKIT-OPTION]...
Shows how straight segments are clipped against a rectangular window: every mouse press on
the picture adds a point, joined to the previous one by a dotted red line whose part inside
the visible area is drawn in solid blue.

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
