#pragma once

#include "sound/Sound.h"

#include <compare>
#include <cstddef>

namespace zengero::sound {

// How strongly two words rhyme: first whether the one is a perfect rhyme of
// the other (English, from the last stressed vowel), then the vowels of
// their common ending of sounds, then all its sounds, and between endings
// alike the vowels that go on agreeing before them, whatever the
// consonants. Stronger is greater.
struct TRhymeStrength {
    bool Perfect = false;
    int Vowels = 0;
    int Sounds = 0;
    int EchoVowels = 0;

    friend auto operator<=>(const TRhymeStrength &, const TRhymeStrength &) = default;
};

// The longest common ending of two sound sequences, measured, and the
// vowels that agree counted back from the last, up to the first that does
// not.
TRhymeStrength CommonEnding(const TSounds &a, const TSounds &b);

// The last `count` vowels of `sounds`, or fewer when it has fewer.
TSounds LastVowels(const TSounds &sounds, std::size_t count);

// True when both have at least `count` vowels and their last `count` agree.
bool VowelsRhyme(const TSounds &query, const TSounds &word, std::size_t count);

// For words whose last `count` vowels agree: how many consonants agree
// besides, in the cluster before the first of those vowels and in each
// cluster after one, compared from each cluster's end up to the first that
// differs.
int MatchingConsonants(const TSounds &query, const TSounds &word, std::size_t count);

} // namespace zengero::sound
