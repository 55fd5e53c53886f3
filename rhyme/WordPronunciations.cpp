#include "rhyme/WordPronunciations.h"

namespace zengero::rhyme {

std::size_t FindEntry(const sound::TPronunciations &pronunciations, std::string_view word)
{
    // Find ignores case itself; a phrase without a line of its own goes by
    // its last word.
    if (const std::size_t entry = pronunciations.Find(word); entry != pronunciations.Count())
        return entry;
    return pronunciations.Find(word.substr(word.find_last_of(' ') + 1));
}

std::vector<sound::TPronunciation> PronunciationsOf(const sound::TPronunciations &pronunciations, std::string_view word)
{
    const std::size_t entry = FindEntry(pronunciations, word);
    std::vector<sound::TPronunciation> parsed;
    if (entry == pronunciations.Count())
        return parsed;
    for (const std::string_view codes : pronunciations.Codes(entry))
        if (auto one = sound::ParsePronunciation(codes))
            parsed.push_back(std::move(*one));
    return parsed;
}

} // namespace zengero::rhyme
