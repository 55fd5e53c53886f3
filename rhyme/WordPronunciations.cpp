#include "rhyme/WordPronunciations.h"

#include "os/AnsiCase.h"

#include <string>

namespace zengero::rhyme {

std::size_t FindEntry(const sound::TPronunciations &pronunciations, std::string_view word)
{
    const std::string_view last = word.substr(word.find_last_of(' ') + 1);
    for (const std::string &form :
         {std::string(word), os::AnsiToLower(word), std::string(last), os::AnsiToLower(last)}) {
        const std::size_t entry = pronunciations.Find(form);
        if (entry != pronunciations.Count())
            return entry;
    }
    return pronunciations.Count();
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
