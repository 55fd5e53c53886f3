#pragma once

#include "sound/Metre.h"
#include "sound/SyllableRange.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace zengero::sound {

// The syllables of one English pronunciation as the pronunciation file
// writes it (see Pronunciations.h): one a vowel.
std::size_t EnglishSyllableCount(std::string_view codes);

// Its stresses: primary or secondary stress is long, none short; a word of
// one syllable is either, as verse puts it on a beat or off one.
TMetre EnglishMetre(std::string_view codes);

// A word is given by all its pronunciations as the file writes them,
// separated by single spaces (TPronunciations::AllCodes), and fits when any
// of them fits; a phrase is given word by word and fits when some choice of
// one pronunciation a word does, its syllables counted across its words. A
// word without a pronunciation (empty) fits nothing.
bool EnglishFitsMetre(std::span<const std::string_view> words, const TMetre &pattern);
bool EnglishFitsSyllables(std::span<const std::string_view> words, const TSyllableRange &range);

// The same for a single word.
bool EnglishFitsMetre(std::string_view pronunciations, const TMetre &pattern);
bool EnglishFitsSyllables(std::string_view pronunciations, const TSyllableRange &range);

} // namespace zengero::sound
