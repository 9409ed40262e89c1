#include "window/program.h"
#include "platform/application.h"

#include <string_view>

namespace {

constexpr const char *Usage = R"(Usage: clipdemo [TOOLKIT-OPTION]...
Shows how straight segments are clipped against a rectangular window: every mouse press on
the picture adds a point, joined to the previous one by a dotted red line whose part inside
the visible area is drawn in solid blue.

      --passes   also open the pass view beside the window: the last segment's clipping
                 step by step, on a picture of its own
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
  for (int I = 1; I < Argc; ++I)
    if (std::string_view(Argv[I]) == "--passes") return true;
  return false;
}
