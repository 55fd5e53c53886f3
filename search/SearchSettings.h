#pragma once

#include <cstdint>

namespace zengero {

// The four numbers of a search, in the order the window shows them.
struct TSearchSettings {
    std::int32_t SuffixLetters = 3;
    std::int32_t MatchPercent = 10;
    std::int32_t MinLength = 3;
    std::int32_t MaxLength = 50;
};

} // namespace zengero
