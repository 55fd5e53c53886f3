/*
 * Measures Hungarian phrases by the sounds HungarianSounds finds: each vowel is a syllable. A
 * vowel's weight comes from its own length and the consonants up to the next vowel. The two Fits
 * functions compare these against a syllable range or a metre pattern.
 */
#include "sound/HungarianMetre.h"

#include "sound/HungarianSounds.h"

#include <algorithm>

namespace zengero::sound {

std::size_t HungarianSyllableCount(std::string_view phrase)
{
    const TSounds sounds = HungarianSounds(phrase);
    return static_cast<std::size_t>(
        std::count_if(sounds.begin(), sounds.end(), [](const TSound &s) { return s.Vowel; }));
}

TMetre HungarianMetre(std::string_view phrase)
{
    // HungarianSounds keeps no word boundaries, and needs none here: the
    // consonants between two vowels count alike whichever word they are in.
    const TSounds sounds = HungarianSounds(phrase);
    TMetre metre;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i].Vowel)
            continue;
        std::size_t consonants = 0;
        std::size_t next = i + 1;
        for (; next < sounds.size() && !sounds[next].Vowel; ++next)
            consonants += IsLongHungarianSound(sounds[next]) ? 2 : 1;
        if (IsLongHungarianSound(sounds[i]) || consonants >= 2)
            metre.push_back(TSyllableWeight::Long);
        else if (next == sounds.size())
            metre.push_back(TSyllableWeight::Either);
        else
            metre.push_back(TSyllableWeight::Short);
    }
    return metre;
}

bool HungarianFitsMetre(std::string_view phrase, const TMetre &pattern)
{
    return MetreFits(pattern, HungarianMetre(phrase));
}

bool HungarianFitsSyllables(std::string_view phrase, const TSyllableRange &range)
{
    return range.Contains(HungarianSyllableCount(phrase));
}

} // namespace zengero::sound
