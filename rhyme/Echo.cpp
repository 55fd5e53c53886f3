/*
 * Decides whether a word merely repeats the query at its end, using a suffix test that ignores
 * capitals and a look at what precedes it.
 */
#include "rhyme/Echo.h"

#include "os/AnsiCase.h"
#include "sound/HungarianSounds.h"

#include <algorithm>
#include <string>

namespace zengero::rhyme {

bool IsEcho(std::string_view query, std::string_view word)
{
    if (query.empty() || word.size() <= query.size() || !os::AnsiToLower(word).ends_with(os::AnsiToLower(query)))
        return false;
    const std::string_view before = word.substr(0, word.size() - query.size());
    // `before` is never empty here, because the word is longer than the query.
    if (before.back() == ' ' || before.back() == '-')
        return true;
    const sound::TSounds sounds = sound::HungarianSounds(before);
    return std::any_of(sounds.begin(), sounds.end(), [](const sound::TSound &sound) { return sound.Vowel; });
}

} // namespace zengero::rhyme
