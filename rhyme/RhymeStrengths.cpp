/*
 * Scores how strongly a list word rhymes with a query under three measures, each built from the
 * sound helpers. The Hungarian and assonance measures compare spellings' sounds. The English
 * measure compares every pair of pronunciations and keeps the greatest.
 */
#include "rhyme/RhymeStrengths.h"

#include "rhyme/WordPronunciations.h"
#include "sound/HungarianSounds.h"

#include <algorithm>

namespace zengero::rhyme {

sound::TRhymeStrength HungarianStrength(const sound::TSounds &query, std::string_view word)
{
    return sound::CommonEnding(query, sound::HungarianSounds(word));
}

sound::TRhymeStrength AssonanceStrength(const sound::TSounds &query, std::string_view word, std::size_t vowels)
{
    // The first two fields stay false and 0, so only the consonants matched within `vowels` vowels
    // set words apart.
    return {false, 0, sound::MatchingConsonants(query, sound::HungarianSounds(word), vowels)};
}

sound::TRhymeStrength EnglishStrength(const sound::TPronunciations &pronunciations,
                                      const std::vector<sound::TPronunciation> &query, std::string_view queryText,
                                      std::string_view word)
{
    const std::vector<sound::TPronunciation> own = PronunciationsOf(pronunciations, word);
    // When either side has no pronunciation, the spellings' letter sounds are compared instead.
    if (query.empty() || own.empty())
        return sound::CommonEnding(sound::LetterSounds(queryText), sound::LetterSounds(word));
    sound::TRhymeStrength best;
    for (const sound::TPronunciation &a : query)
        for (const sound::TPronunciation &b : own) {
            sound::TRhymeStrength strength = sound::CommonEnding(a.Sounds, b.Sounds);
            // Perfect is replaced by a check on the whole pronunciations, and std::max keeps the
            // greatest pair by TRhymeStrength's own ordering.
            strength.Perfect = sound::PerfectRhyme(a, b);
            best = std::max(best, strength);
        }
    return best;
}

} // namespace zengero::rhyme
