// The words beside the form in the user's language. One catalog, the "clipdemo" domain built
// from po/ru.po, serves the native programs through glibc's gettext and the page through the
// table it hands over. The form's own texts ("Form1", "Ok", "Clear", the picture's label)
// never pass through here: they are the same in every language.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The message's translation, or Msgid itself when there is none. Tr is also the mark that
// xgettext extracts (--keyword=Tr), so a message is written once, in English, where it is used.
const char *Tr(const char *Msgid);

// Marks a message for the catalog without translating it: for tables made before the language
// is known. Where such a message is shown, Tr translates it (xgettext --keyword=TrMark).
constexpr const char *TrMark(const char *Msgid) {
  return Msgid;
}

// While one lives, Tr gives the English on this thread: text that goes into output for
// programs, such as a problem inside --json, reads the same in every language.
class TEnglishOnly {
public:
  explicit TEnglishOnly(bool Active = true);
  ~TEnglishOnly();
  TEnglishOnly(const TEnglishOnly &) = delete;
  TEnglishOnly &operator=(const TEnglishOnly &) = delete;

private:
  bool FActive;
};

// Pattern with each "{N}" replaced by Args[N]. Translations may reorder the placeholders but
// must keep each one; the catalog check holds them to it. "{{" stands for a literal brace.
std::string Format(std::string_view Pattern, std::initializer_list<std::string_view> Args);

// Native programs: takes the language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as gettext
// does, and the catalogs from <folder of the executable>/../share/locale, which is both the
// installed layout and the build tree's. Only LC_CTYPE and LC_MESSAGES follow the environment:
// numbers keep the C locale's point, so figures and JSON read the same in every language.
void StartTranslation();

// The page, or a test: the catalog of the chosen language as (msgid, msgstr) pairs, in place of
// gettext's. An empty list is English.
void UseCatalog(std::vector<std::pair<std::string, std::string>> Pairs);
// More of the same catalog, for words a part of the page fetches only when it is first shown;
// a message already there keeps its translation.
void AddToCatalog(std::vector<std::pair<std::string, std::string>> Pairs);
