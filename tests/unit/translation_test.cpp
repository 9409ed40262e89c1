// The translation layer's own rules: placeholders by number, so a translation may reorder
// them, and a catalog that falls back to the English text for what it does not hold.
#include "trace/translation.h"

#include <gtest/gtest.h>

TEST(Format, PlaceholdersByNumberInAnyOrder) {
  struct {
    const char *Pattern;
    const char *Want;
  } Cases[] = {
      {"{0} of {1} right", "38 of 40 right"},
      // Russian puts the count of right answers last: the numbers follow their placeholders.
      {"верно {0} из {1}", "верно 38 из 40"},
      {"{1}, then {0}", "40, then 38"},
      {"{0}{0}", "3838"},
      // "{{" is a literal brace; a brace without a known number stays as it is.
      {"{{0}} {0}", "{0}} 38"},
      {"{2} {x} {", "{2} {x} {"},
      {"", ""},
  };
  for (const auto &C : Cases) EXPECT_EQ(Format(C.Pattern, {"38", "40"}), C.Want) << C.Pattern;
}

TEST(Catalog, TranslatesWhatItHoldsAndFallsBackToEnglish) {
  UseCatalog({{"Pass {0}", "Проход {0}"}, {"untranslated", ""}});
  EXPECT_STREQ(Tr("Pass {0}"), "Проход {0}");
  // An empty translation, as msgfmt leaves one, is no translation.
  EXPECT_STREQ(Tr("untranslated"), "untranslated");
  EXPECT_STREQ(Tr("not in the catalog"), "not in the catalog");
  UseCatalog({});
  EXPECT_STREQ(Tr("Pass {0}"), "Pass {0}");
}
