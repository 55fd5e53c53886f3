#pragma once

#include "sound/EnglishSounds.h"
#include "sound/Pronunciations.h"

#include <string_view>
#include <vector>

namespace zengero::rhyme {

// The entry of an English word: as written, else in small letters, else of
// its last word (a phrase rhymes on its end); Count() when none.
std::size_t FindEntry(const sound::TPronunciations &pronunciations, std::string_view word);

// The pronunciations of that entry; none when there is none.
std::vector<sound::TPronunciation> PronunciationsOf(const sound::TPronunciations &pronunciations,
                                                    std::string_view word);

} // namespace zengero::rhyme
