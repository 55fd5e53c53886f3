#pragma once

#include "search/RhymeRule.h"
#include "search/WordMatching.h"
#include "sound/Pronunciations.h"

#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace zengero::rhyme {

// English rhyme by pronunciation: a word with a pronunciation is a hit when
// it lies in the length window and rhymes perfectly with the query; a word
// without one goes by the letter rule. The query must have a pronunciation
// (MakeSoundRule gives the letter rule to one that has none).
class TSoundRule final : public TRhymeRule {
public:
    TSoundRule(std::string_view query, const TSearchSettings &settings,
               std::shared_ptr<const sound::TPronunciations> pronunciations, std::size_t queryEntry);

    bool IsHit(std::string_view word) const override;

private:
    std::shared_ptr<const sound::TPronunciations> pronunciations_;
    // The words that rhyme, and their last bytes: most words of the list
    // end otherwise and need no look-up.
    std::unordered_set<std::string_view> rhymes_;
    std::array<bool, 256> rhymeEnds_{};
    TWordMatcher inWindow_;
    TWordMatcher byLetters_;
};

std::unique_ptr<TRhymeRule> MakeSoundRule(std::string_view query, const TSearchSettings &settings,
                                          std::shared_ptr<const sound::TPronunciations> pronunciations);

} // namespace zengero::rhyme
