#pragma once

#include "search/RhymeRule.h"
#include "search/WordMatching.h"
#include "sound/Sound.h"

#include <cstddef>

namespace zengero::rhyme {

// Hungarian vowel rhyme: a word is a hit when its last `vowels` vowels are
// the query's, whatever the consonants; the length window and the
// percentage apply as in the letter rule, the trailing characters do not.
// The query must have at least `vowels` vowels.
class TAssonanceRule final : public TRhymeRule {
public:
    TAssonanceRule(std::string_view query, const TSearchSettings &settings, std::size_t vowels);

    bool IsHit(std::string_view word) const override;

private:
    std::size_t vowels_;
    sound::TSounds querySounds_;
    sound::TSounds queryVowels_;
    TWordMatcher matcher_;
};

} // namespace zengero::rhyme
