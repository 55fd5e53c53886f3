#pragma once

#include "sound/Metre.h"
#include "sound/SyllableRange.h"

#include <cstddef>
#include <string_view>

namespace zengero::sound {

// The syllables of a Hungarian word or phrase spelt in Windows-1250: one a
// vowel (see HungarianSounds), every word of a phrase counted.
std::size_t HungarianSyllableCount(std::string_view phrase);

// Each syllable's quantity by the classical rule: long when its vowel is
// long or two consonants follow it before the next vowel (cs, gy, sz, dzs
// … count one, a doubled one such as tt, ssz or ggy two), short otherwise.
// Within a phrase the next word's first consonants count for the syllable
// before it, as verse reads them (hat szem: the a is long). The phrase's
// last syllable is long by its vowel or by two consonants after it, and
// either otherwise: what comes next in the line decides.
TMetre HungarianMetre(std::string_view phrase);

bool HungarianFitsMetre(std::string_view phrase, const TMetre &pattern);
bool HungarianFitsSyllables(std::string_view phrase, const TSyllableRange &range);

} // namespace zengero::sound
