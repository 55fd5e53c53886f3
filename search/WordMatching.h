#pragma once

#include "search/LineFilter.h"
#include "search/SearchSettings.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zengero {

// True when `word` is a hit for `query`: its length minus one lies in
// MinLength..MaxLength, it ends in the query's last SuffixLetters bytes, and
// its positions whose byte occurs anywhere in the query, as a percentage of
// the query's length (halves to even, may exceed 100), reach MatchPercent.
// An empty query matches nothing.
bool WordMatches(std::string_view word, std::string_view query, const TSearchSettings &settings);

// WordMatches with the query prepared once, for testing many words.
// Keeps a view of `query`: the query must outlive the matcher.
class TWordMatcher {
public:
    TWordMatcher(std::string_view query, const TSearchSettings &settings);
    bool Matches(std::string_view word) const;
    // The part of Matches that a line's length and last bytes decide: a
    // line that the filter rejects is no hit. Keeps a view of the query.
    TLineFilter LineFilter() const;

private:
    std::string_view query_;
    TSearchSettings settings_;
    std::array<bool, 256> inQuery_{};
};

} // namespace zengero
