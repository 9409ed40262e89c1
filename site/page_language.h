// The page's language for the program's own words: the catalog that site/start.js fetched for
// the language it chose (an empty one for English), handed to Tr before anything is worded.
#pragma once

#include <functional>

// Takes the page's catalog into Tr (see UseCatalog). The program's start waits for the catalog,
// so it is there when main runs.
void UsePageLanguage();

// The practice's words, which the page's catalog leaves out so that a page that never shows the
// practice never fetches them: locale/<language>-practice.json, taken into Tr (AddToCatalog),
// then Then, once; at once for English. A catalog that cannot be fetched leaves those words in
// English and says so on the console.
void UsePracticeLanguage(std::function<void()> Then);
