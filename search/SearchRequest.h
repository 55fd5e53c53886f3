#pragma once

#include "search/LetterRule.h"
#include "search/SearchSettings.h"

#include <cstdint>
#include <string>

namespace zengero {

// What one search looks for, as a value: nothing of it is asked of a window.
struct TSearchRequest {
    // In the word lists' code page, unchanged.
    std::string Query;
    TSearchSettings Settings;
    // Lines that count as 100 percent of the progress.
    std::int32_t NominalWordCount = 0;
    TRuleMaker Rule = MakeLetterRule;
};

} // namespace zengero
