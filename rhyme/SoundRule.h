#pragma once

#include "search/RhymeRule.h"
#include "search/WordMatching.h"
#include "sound/Pronunciations.h"

#include <array>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zengero::rhyme {

// English rhyme by pronunciation alone: a word is a hit when it lies in the
// length window and its pronunciation (found whatever its capitals, a
// phrase's by its last word) rhymes perfectly with the query's; a word
// without one is never a hit, and a query without one finds nothing.
class TSoundRule final : public TRhymeRule {
public:
    TSoundRule(std::string_view query, const TSearchSettings &settings,
               std::shared_ptr<const sound::TPronunciations> pronunciations, std::size_t queryEntry);

    bool IsHit(std::string_view word) const override;

private:
    std::shared_ptr<const sound::TPronunciations> pronunciations_;
    // The entries that rhyme, their words, and the last bytes of those
    // words in small letters: most words of the list end otherwise and need
    // no look-up.
    std::vector<bool> rhymingEntries_;
    std::unordered_set<std::string_view> rhymes_;
    std::array<bool, 256> rhymeEnds_{};
    TWordMatcher inWindow_;
};

std::unique_ptr<TRhymeRule> MakeSoundRule(std::string_view query, const TSearchSettings &settings,
                                          std::shared_ptr<const sound::TPronunciations> pronunciations);

} // namespace zengero::rhyme
