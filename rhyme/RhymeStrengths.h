#pragma once

#include "sound/EnglishSounds.h"
#include "sound/Pronunciations.h"
#include "sound/RhymeStrength.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zengero::rhyme {

// How strongly a word rhymes with the query of one search.
using TStrengthMeasure = std::function<sound::TRhymeStrength(std::string_view word)>;

// How strongly `word` rhymes with `query`, each measure for one rule.
sound::TRhymeStrength HungarianStrength(const sound::TSounds &query, std::string_view word);
sound::TRhymeStrength AssonanceStrength(const sound::TSounds &query, std::string_view word, std::size_t vowels);
sound::TRhymeStrength EnglishStrength(const sound::TPronunciations &pronunciations,
                                      const std::vector<sound::TPronunciation> &query, std::string_view queryText,
                                      std::string_view word);

} // namespace zengero::rhyme
