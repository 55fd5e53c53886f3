#pragma once

#include "search/SearchSettings.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace zengero::testing_support {

// The matching rules written out directly, without any of the engine's
// shortcuts: both measures are always computed, rounding goes through the
// floating-point unit's nearest-even mode.
inline bool ModelMatches(const std::string &word, const std::string &query, const TSearchSettings &settings)
{
    if (query.empty())
        return false;
    const long long l = static_cast<long long>(word.size()) - 1;
    if (l < settings.MinLength || l > settings.MaxLength)
        return false;

    long long suffix = 0;
    while (suffix < static_cast<long long>(std::min(word.size(), query.size()))
           && word[word.size() - 1 - suffix] == query[query.size() - 1 - suffix])
        ++suffix;

    long long inQuery = 0;
    for (const char c : word)
        inQuery += query.find(c) != std::string::npos;
    const double percent = std::nearbyint(static_cast<double>(inQuery) * 100.0 / static_cast<double>(query.size()));

    return percent >= settings.MatchPercent && suffix >= settings.SuffixLetters;
}

} // namespace zengero::testing_support
