#pragma once

#include "search/Progress.h"
#include "search/SearchWindow.h"
#include "search/WordListReader.h"

#include <cstdint>
#include <functional>
#include <string>

namespace zengero {

using TWordListOpener = std::function<TWordListReader(const TDictionaryInfo &)>;

// What "Keresd!" does: empties the hit list, reads the checked dictionary
// from its first line to its last, moves the gauge, lists every hit in file
// order and shows the count. A failure (EInOutError and the like) ends the run
// where it happens; the hits found so far stay and the caption keeps its text.
void RunSearch(TSearchWindow &window);
// The same with the word list opened by `open` (a file of the user's choice,
// or a test's fixture) instead of from the program's folder.
void RunSearch(TSearchWindow &window, const TWordListOpener &open);

// "Találatok: N db", UTF-8.
std::string HitCountCaption(std::int64_t hits);

} // namespace zengero
