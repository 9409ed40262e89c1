// The page's language for the program's own words: the catalog that site/start.js fetched for
// the language it chose (an empty one for English), handed to Tr before anything is worded.
#pragma once

// Takes the page's catalog into Tr (see UseCatalog). The program's start waits for the catalog,
// so it is there when main runs.
void UsePageLanguage();
