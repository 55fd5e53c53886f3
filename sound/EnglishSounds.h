#pragma once

#include "sound/Sound.h"

#include <optional>
#include <string_view>

namespace zengero::sound {

// One pronunciation of an English word as the pronunciation file writes it:
// a consonant is one small letter, a vowel a capital and its stress (0 none,
// 1 primary, 2 secondary); see Pronunciations.h for the table.
struct TPronunciation {
    TSounds Sounds; // stress left out: it does not make a sound differ
    // Where the rhyme starts: the last vowel with primary stress, else the
    // last with secondary stress, else the last vowel, else the start.
    std::size_t RhymeStart = 0;
};

// Nothing when `codes` is not a valid pronunciation (empty, an unknown
// letter, a vowel without its stress).
std::optional<TPronunciation> ParsePronunciation(std::string_view codes);

// A perfect rhyme: the same sounds from each one's last stressed vowel to
// the end.
bool PerfectRhyme(const TPronunciation &a, const TPronunciation &b);

// The same test on two pronunciations as the file writes them, without
// spelling them out: the search tests every pronunciation of the file so.
bool PerfectRhyme(std::string_view codesA, std::string_view codesB);

// A word without a pronunciation, measured by its letters: a, e, i, o, u
// and y as vowels, case not counted.
TSounds LetterSounds(std::string_view word);

} // namespace zengero::sound
