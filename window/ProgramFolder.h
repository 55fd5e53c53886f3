#pragma once

#include "os/ProgramDirectory.h"
#include "search/SearchRun.h"
#include "search/WordListReader.h"

#include <functional>
#include <string>

namespace zengero {

// The folder a window reads its word lists from and saves its hit list to,
// ending in the path separator; asked afresh at each use. A seam, so that
// tests can give a folder of their own; the program gives ProgramDirectory.
using TProgramFolder = std::function<std::string()>;

// Opens the chosen word list in the folder as it is when the search starts.
inline TWordListOpener WordListsIn(TProgramFolder folder)
{
    return [folder = std::move(folder)](const TDictionaryInfo &dictionary) {
        return OpenWordList(folder() + dictionary.FileName);
    };
}

} // namespace zengero
