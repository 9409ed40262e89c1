/*
 * Loads translation catalogs from the page into Tr. The page's own catalog is copied out at start,
 * and the practice's is fetched on first request for any language but English. Each catalog
 * crosses from JavaScript as one UTF-8 string: its size is asked first, its bytes are then copied
 * into a std::string, and Unpacked splits them into pairs. Callers of UsePracticeLanguage queue
 * until the fetch answers, whether it succeeds or not, and are then run in order.
 */
#include "site/page_language.h"
#include "trace/translation.h"

#include <emscripten.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// clang-format off
// The catalog as UTF-8: msgid, msgstr, msgid... joined by U+001F (ClipDemoLanguage.packed).
EM_JS(int, clipdemo_site_catalog_size, (), {
  if (typeof ClipDemoLanguage === "undefined") return 0;
  return new TextEncoder().encode(ClipDemoLanguage.packed()).length;
});
EM_JS(void, clipdemo_site_catalog_copy, (char *Out, int Size), {
  HEAPU8.set(new TextEncoder().encode(ClipDemoLanguage.packed()).subarray(0, Size), Out);
});
// clang-format on

// clang-format off
// The practice's catalog fetched beside the page's, packed the same way, kept until the program
// takes it; then the program is told, whether it came or not.
EM_JS(void, clipdemo_site_fetch_practice_catalog, (), {
  const language = typeof ClipDemoLanguage === "undefined" ? "en" : ClipDemoLanguage.language;
  const done = (packed) => {
    Module["clipdemoPracticeCatalog"] = new TextEncoder().encode(packed);
    _clipdemo_site_practice_catalog_here();
  };
  if (language === "en") return done("");
  fetch(new URL("locale/" + language + "-practice.json", document.baseURI).href,
        { credentials: "same-origin" })
    .then((response) => {
      if (!response.ok) throw new Error("the server answered " + response.status);
      return response.json();
    })
    .then((table) => done(Object.entries(table).flat().join("\u001f")))
    .catch((error) => {
      console.error("clipdemo: the " + language + " practice catalog did not load: " +
                    error.message + "; the practice stays in English");
      done("");
    });
});
EM_JS(int, clipdemo_site_practice_catalog_size, (), {
  return Module["clipdemoPracticeCatalog"].length;
});
// The stash is deleted once copied, so its size must be asked before this call, once for each
// fetch.
EM_JS(void, clipdemo_site_practice_catalog_copy, (char *Out, int Size), {
  HEAPU8.set(Module["clipdemoPracticeCatalog"].subarray(0, Size), Out);
  delete Module["clipdemoPracticeCatalog"];
});
// clang-format on

constexpr char Separator = '\x1f';

// msgid, msgstr, msgid... apart by the separator.
std::vector<std::pair<std::string, std::string>> Unpacked(std::string_view Packed) {
  // Fields alternate msgid and msgstr, and an odd last field has no pair and is dropped, so
  // "a\x1fb\x1fc" gives only (a, b). Empty fields are kept: "a\x1f" gives (a, "").
  std::vector<std::pair<std::string, std::string>> Pairs;
  if (Packed.empty()) return Pairs;
  std::vector<std::string_view> Fields;
  for (std::string_view Rest = Packed;;) {
    const size_t At = Rest.find(Separator);
    Fields.push_back(Rest.substr(0, At));
    if (At == std::string_view::npos) break;
    Rest.remove_prefix(At + 1);
  }
  for (size_t I = 0; I + 1 < Fields.size(); I += 2)
    Pairs.emplace_back(std::string(Fields[I]), std::string(Fields[I + 1]));
  return Pairs;
}

// What waits for the practice's catalog; Taken once it is in.
std::vector<std::function<void()>> &Waiting() {
  static std::vector<std::function<void()>> Calls;
  return Calls;
}
// Asked keeps the fetch to one, however many callers come before it answers.
bool Taken = false, Asked = false;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void clipdemo_site_practice_catalog_here() {
  std::string Packed(static_cast<size_t>(clipdemo_site_practice_catalog_size()), '\0');
  clipdemo_site_practice_catalog_copy(Packed.data(), static_cast<int>(Packed.size()));
  AddToCatalog(Unpacked(Packed));
  Taken = true;
  // The queue is swapped out before the calls run, so a call that asks again finds Taken set and
  // runs at once instead of touching the vector being walked.
  std::vector<std::function<void()>> Calls;
  Calls.swap(Waiting());
  for (const std::function<void()> &Call : Calls) Call();
}

void UsePageLanguage() {
  const int Size = clipdemo_site_catalog_size();
  // When ClipDemoLanguage is undefined the size is 0 and an empty catalog is used; a negative size
  // is treated the same way.
  std::string Packed(static_cast<size_t>(std::max(Size, 0)), '\0');
  if (Size > 0) clipdemo_site_catalog_copy(Packed.data(), Size);
  UseCatalog(Unpacked(Packed));
}

void UsePracticeLanguage(std::function<void()> Then) {
  if (Taken) {
    Then();
    return;
  }
  Waiting().push_back(std::move(Then));
  if (!Asked) {
    Asked = true;
    clipdemo_site_fetch_practice_catalog();
  }
}
