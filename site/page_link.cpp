#include "site/page_link.h"
#include "window/pass_view.h"

#include <emscripten.h>

std::string PointsFragment(const std::vector<TPoint> &Points) {
  std::string Text;
  for (const TPoint &P : Points) {
    if (!Text.empty()) Text += ';';
    Text += std::to_string(P.X) + "," + std::to_string(P.Y);
  }
  return Text;
}

// The points at the click, the segments still waiting for the view's next frame included.
extern "C" EMSCRIPTEN_KEEPALIVE const char *clipdemo_page_points() {
  static std::string Fragment;
  Fragment = PassView ? PointsFragment(PassView->EnteredPoints()) : std::string();
  return Fragment.c_str();
}

// clang-format off
EM_JS(void, clipdemo_page_wire_copy_link, (), {
  const button = document.getElementById("PassCopyLink");
  if (!button) return;
  button.addEventListener("click", () => {
    if (document.documentElement.dataset.clipdemo !== "running") return;
    const url = new URL(location.href);
    url.hash = "points=" + UTF8ToString(_clipdemo_page_points());
    button.dataset.link = url.href;
    ClipDemoPage.copyText(url.href);
  });
});
// clang-format on

void WireCopyLink() {
  clipdemo_page_wire_copy_link();
}
