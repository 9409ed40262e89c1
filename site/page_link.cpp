#include "site/page_link.h"
#include "window/pass_view.h"

#include <emscripten.h>

namespace {

// clang-format off
// The fragment's size in bytes, then the bytes themselves.
EM_JS(int, clipdemo_site_fragment_size, (), {
  let fragment = location.hash.slice(1);
  try { fragment = decodeURIComponent(fragment); } catch (error) { /* read as it stands */ }
  Module["clipdemoFragment"] = new TextEncoder().encode(fragment);
  return Module["clipdemoFragment"].length;
});
EM_JS(void, clipdemo_site_fragment_copy, (char *Out, int Size), {
  HEAPU8.set(Module["clipdemoFragment"].subarray(0, Size), Out);
  delete Module["clipdemoFragment"];
});
// clang-format on

} // namespace

std::string PageFragment() {
  std::string Fragment(static_cast<size_t>(clipdemo_site_fragment_size()), '\0');
  clipdemo_site_fragment_copy(Fragment.data(), static_cast<int>(Fragment.size()));
  return Fragment;
}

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
