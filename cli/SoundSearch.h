#pragma once

#include "search/SearchRun.h"
#include "sound/EnglishSounds.h"
#include "sound/Pronunciations.h"
#include "sound/RhymeStrength.h"

#include <optional>
#include <string_view>
#include <vector>

namespace zengero::cli {

// Searches as RunSearch does, but a word is a hit when its last `vowels`
// vowels are the query's, whatever the consonants; the length window and
// the percentage apply as before, the trailing characters do not.
void RunAssonanceSearch(TSearchWindow &window, const TWordListOpener &open, std::size_t vowels);

// Searches as RunSearch does, but a word with a pronunciation is a hit when
// it lies in the length window and rhymes perfectly with the query; a word
// without one, or any word when the query has none, goes by the letter rule.
void RunSoundSearch(TSearchWindow &window, const TWordListOpener &open, const sound::TPronunciations &pronunciations);

// The pronunciations of an English word: of the word as written, else in
// small letters, else of its last word (a phrase rhymes on its end).
std::vector<sound::TPronunciation> PronunciationsOf(const sound::TPronunciations &pronunciations,
                                                    std::string_view word);

// How strongly `word` rhymes with `query`, each measure for one search.
sound::TRhymeStrength HungarianStrength(const sound::TSounds &query, std::string_view word);
sound::TRhymeStrength AssonanceStrength(const sound::TSounds &query, std::string_view word, std::size_t vowels);
sound::TRhymeStrength EnglishStrength(const sound::TPronunciations &pronunciations,
                                      const std::vector<sound::TPronunciation> &query, std::string_view queryText,
                                      std::string_view word);

} // namespace zengero::cli
