/*
 * Tests list words for vowel rhyme with a query. The query's sounds and last vowels are worked out
 * once, at construction; each word is then checked on its own last vowels before a letter matcher,
 * built with no suffix letters, has the final say.
 */
#include "rhyme/AssonanceRule.h"

#include "sound/HungarianSounds.h"
#include "sound/RhymeStrength.h"

namespace zengero::rhyme {

namespace {

TSearchSettings WithoutSuffix(TSearchSettings settings)
{
    settings.SuffixLetters = 0;
    return settings;
}

} // namespace

TAssonanceRule::TAssonanceRule(std::string_view query, const TSearchSettings &settings, std::size_t vowels)
    : vowels_(vowels),
      querySounds_(sound::HungarianSounds(query)),
      queryVowels_(sound::LastVowels(querySounds_, vowels)),
      matcher_(query, WithoutSuffix(settings))
{
}

bool TAssonanceRule::IsHit(std::string_view word) const
{
    // Eight is the size of the buffer below; a longer run takes the slower path that spells out
    // every sound.
    if (vowels_ <= 8) {
        // Every word of the list is tested: its last vowels are found
        // without spelling out its sounds.
        std::uint16_t last[8];
        if (sound::LastHungarianVowels(word, vowels_, last) < vowels_)
            return false;
        // The word's vowels and the query's are stored in opposite orders, so index k meets
        // vowels_-1-k: with 2 vowels, last[0] is checked against queryVowels_[1].
        for (std::size_t k = 0; k < vowels_; ++k)
            if (last[k] != queryVowels_[vowels_ - 1 - k].Id)
                return false;
    } else if (!sound::VowelsRhyme(querySounds_, sound::HungarianSounds(word), vowels_)) {
        return false;
    }
    return matcher_.Matches(word);
}

} // namespace zengero::rhyme
