#pragma once

#include "search/WordListReader.h"

#include <string>
#include <vector>

namespace zengero::testing_support {

// Reads the way a search does: a word first, then the test for the end.
inline std::vector<std::string> ReadAllWords(TWordListReader reader)
{
    std::vector<std::string> words;
    do {
        words.push_back(reader.ReadWord());
    } while (!reader.AtEnd());
    return words;
}

} // namespace zengero::testing_support
