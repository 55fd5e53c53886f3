#pragma once

#include "sound/Sound.h"

#include <string_view>

namespace zengero::sound {

// The sounds of a Hungarian word spelt in Windows-1250. Case does not count;
// cs, dz, dzs, gy, ly, ny, sz, ty and zs are one sound each, ly the same as
// j; a doubled consonant (tt, ssz, ggy, lly) is one long sound; long and
// short vowels differ. Bytes that are no letter (space, hyphen, digits) make
// no sound.
TSounds HungarianSounds(std::string_view word);

// The vowel ids of the last `count` vowels of HungarianSounds(word), last
// first, without spelling out the rest: the search tests every word so.
// Returns how many it found (at most `count`, at most 8).
std::size_t LastHungarianVowels(std::string_view word, std::size_t count, std::uint16_t (&vowels)[8]);

// True for a long sound of HungarianSounds: a long vowel (á é í ó ő ú ű) or
// a doubled consonant (tt, ssz, ggy, lly), which verse counts as two.
bool IsLongHungarianSound(const TSound &sound);

} // namespace zengero::sound
