#include "site/page_link.h"
#include "trace/translation.h"
#include "window/pass_view.h"
#include "window/point_link.h"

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
EM_JS(void, clipdemo_site_reload, (), {
  location.reload();
});
// clang-format on

} // namespace

std::string PageFragment() {
  std::string Fragment(static_cast<size_t>(clipdemo_site_fragment_size()), '\0');
  clipdemo_site_fragment_copy(Fragment.data(), static_cast<int>(Fragment.size()));
  return Fragment;
}

void StartAfresh() {
  clipdemo_site_reload();
}

// The fragment at the click: the points, the segments still waiting for the view's next frame
// included (they end a case of the view's own, so they are shown first), and the view's own
// case. Null when the fragment alone is longer than any link offered.
extern "C" EMSCRIPTEN_KEEPALIVE const char *clipdemo_page_fragment() {
  static std::string Fragment;
  TSceneLink Scene;
  if (PassView) {
    PassView->ShowPending();
    Scene.Points = PassView->EnteredPoints();
    if (PassView->Exploring()) {
      const TPassCase Case = PassView->Shown();
      Scene.Segment = Case.Segment;
      Scene.Area = Case.Area;
    }
  }
  Fragment = SceneFragment(Scene);
  return Fragment.size() > LongestLink ? nullptr : Fragment.c_str();
}

// clang-format off
EM_JS(void, clipdemo_page_wire_copy_link, (const char *TooLong, int Longest), {
  const button = document.getElementById("PassCopyLink");
  if (!button) return;
  const label = button.textContent, tooLong = UTF8ToString(TooLong);
  button.addEventListener("click", () => {
    if (document.documentElement.dataset.clipdemo !== "running") return;
    const fragment = _clipdemo_page_fragment();
    const url = new URL(location.href);
    if (fragment) url.hash = UTF8ToString(fragment);
    if (!fragment || url.href.length > Longest) {
      delete button.dataset.link;
      button.textContent = tooLong;
      return;
    }
    button.textContent = label;
    button.dataset.link = url.href;
    ClipDemoPage.copyText(url.href);
  });
});
// clang-format on

void WireCopyLink() {
  clipdemo_page_wire_copy_link(Tr("Too long for a link: use \"Copy points\""),
                               static_cast<int>(LongestLink));
}
