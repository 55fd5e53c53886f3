#pragma once

#include "search/RhymeRule.h"
#include "search/WordMatching.h"

namespace zengero {

// The window's rule: WordMatches, with the line filter that lets the reader
// pass most lines unread.
class TLetterRule final : public TRhymeRule {
public:
    TLetterRule(std::string_view query, const TSearchSettings &settings) : matcher_(query, settings) {}

    bool IsHit(std::string_view word) const override { return matcher_.Matches(word); }
    TLineFilter LineFilter() const override { return matcher_.LineFilter(); }

private:
    TWordMatcher matcher_;
};

inline std::unique_ptr<TRhymeRule> MakeLetterRule(std::string_view query, const TSearchSettings &settings)
{
    return std::make_unique<TLetterRule>(query, settings);
}

} // namespace zengero
