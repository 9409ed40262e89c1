/*
 * Looks up translated messages for Tr and fills numbered placeholders with Format. Tr reads a
 * table handed over by UseCatalog or AddToCatalog when one exists, and otherwise, in native
 * builds, asks gettext in the "clipdemo" domain. A per-thread depth raised by TEnglishOnly makes
 * Tr return the English message, bypassing both sources.
 */
#include "trace/translation.h"

#include <optional>
#include <unordered_map>

#if !defined(__EMSCRIPTEN__)
#include <clocale>
#include <filesystem>
#include <libintl.h>
#include <system_error>
#endif

namespace {

#if !defined(__EMSCRIPTEN__)
constexpr const char *Domain = "clipdemo";
#endif

// Set by UseCatalog; when empty, native programs ask gettext.
std::optional<std::unordered_map<std::string, std::string>> &Catalog() {
  // The table is a function-local static, so it exists before its first use from anywhere. It
  // stays nullopt until a catalog is given.
  static std::optional<std::unordered_map<std::string, std::string>> Table;
  return Table;
}

// This is a counter, not a flag, so nested TEnglishOnly scopes keep English until the outermost
// one ends.
thread_local int EnglishOnlyDepth = 0;

} // namespace

TEnglishOnly::TEnglishOnly(bool Active) : FActive(Active) {
  if (FActive) ++EnglishOnlyDepth;
}

TEnglishOnly::~TEnglishOnly() {
  if (FActive) --EnglishOnlyDepth;
}

const char *Tr(const char *Msgid) {
  if (EnglishOnlyDepth > 0) return Msgid;
  if (const auto &Table = Catalog()) {
    const auto It = Table->find(Msgid);
    // An empty translation counts as none. The returned pointer stays valid until UseCatalog
    // replaces the table.
    return It == Table->end() || It->second.empty() ? Msgid : It->second.c_str();
  }
#if defined(__EMSCRIPTEN__)
  return Msgid;
#else
  return dgettext(Domain, Msgid);
#endif
}

std::string Format(std::string_view Pattern, std::initializer_list<std::string_view> Args) {
  std::string Out;
  Out.reserve(Pattern.size() + 16);
  for (size_t I = 0; I < Pattern.size(); ++I) {
    const char C = Pattern[I];
    // "{{" gives one brace. A '{' not followed by digits and '}' with an index in range, such as
    // "{x}" or "{5}" with two arguments, is copied as it stands. For example, "{1} and {0}" with
    // ("a", "b") gives "b and a".
    if (C == '{' && I + 1 < Pattern.size() && Pattern[I + 1] == '{') {
      Out += '{';
      ++I;
      continue;
    }
    if (C == '{') {
      size_t J = I + 1;
      size_t N = 0;
      while (J < Pattern.size() && Pattern[J] >= '0' && Pattern[J] <= '9')
        N = N * 10 + static_cast<size_t>(Pattern[J++] - '0');
      if (J > I + 1 && J < Pattern.size() && Pattern[J] == '}' && N < Args.size()) {
        Out += *(Args.begin() + N);
        I = J;
        continue;
      }
    }
    Out += C;
  }
  return Out;
}

void UseCatalog(std::vector<std::pair<std::string, std::string>> Pairs) {
  auto &Table = Catalog();
  // emplace() replaces any earlier table, so UseCatalog starts afresh. The map's emplace leaves an
  // existing key alone, so the first translation given for a message wins.
  Table.emplace();
  for (auto &Pair : Pairs) Table->emplace(std::move(Pair.first), std::move(Pair.second));
}

void AddToCatalog(std::vector<std::pair<std::string, std::string>> Pairs) {
  auto &Table = Catalog();
  if (!Table) Table.emplace();
  for (auto &Pair : Pairs) Table->emplace(std::move(Pair.first), std::move(Pair.second));
}

#if !defined(__EMSCRIPTEN__)
void StartTranslation() {
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  std::error_code Ec;
  // On Linux, /proc/self/exe links to the running executable. If it cannot be read, or the locale
  // folder does not exist, no domain is bound, and gettext keeps its default search path.
  const auto Exe = std::filesystem::read_symlink("/proc/self/exe", Ec);
  if (!Ec) {
    const auto Dir = Exe.parent_path().parent_path() / "share" / "locale";
    if (std::filesystem::is_directory(Dir, Ec)) bindtextdomain(Domain, Dir.c_str());
  }
}
#else
void StartTranslation() {}
#endif
