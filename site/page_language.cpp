#include "site/page_language.h"
#include "trace/translation.h"

#include <emscripten.h>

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

constexpr char Separator = '\x1f';

} // namespace

void UsePageLanguage() {
  const int Size = clipdemo_site_catalog_size();
  std::vector<std::pair<std::string, std::string>> Pairs;
  if (Size > 0) {
    std::string Packed(static_cast<size_t>(Size), '\0');
    clipdemo_site_catalog_copy(Packed.data(), Size);
    std::vector<std::string_view> Fields;
    for (std::string_view Rest = Packed;;) {
      const size_t At = Rest.find(Separator);
      Fields.push_back(Rest.substr(0, At));
      if (At == std::string_view::npos) break;
      Rest.remove_prefix(At + 1);
    }
    for (size_t I = 0; I + 1 < Fields.size(); I += 2)
      Pairs.emplace_back(std::string(Fields[I]), std::string(Fields[I + 1]));
  }
  UseCatalog(std::move(Pairs));
}
