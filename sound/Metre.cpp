/*
 * Turns a pattern of -, u and x into a TMetre and back, and tests whether a word's syllable
 * weights fit a pattern. ParseMetre refuses the whole pattern at its first bad character, so a
 * TMetre it returns holds only the three weights. MetreText can write them back one character each
 * because each enumerator's value is its own pattern character.
 */
#include "sound/Metre.h"

#include "os/Translation.h"

#include <algorithm>
#include <string>

namespace zengero::sound {

TMetre ParseMetre(std::string_view pattern)
{
    // Both refusals share this, so an empty pattern and a stray character give the same message,
    // with the whole pattern quoted.
    const auto refuse = [&] {
        throw EMetreError(os::FillIn(os::Translate("needs a pattern of - (long or stressed), u (short or unstressed) "
                                                   "and x (either), such as -uu for a dactyl, not \"%s\""),
                                     {std::string(pattern)}));
    };
    if (pattern.empty())
        refuse();
    TMetre metre;
    for (const char c : pattern) {
        if (c != '-' && c != 'u' && c != 'x')
            refuse();
        // The cast is exact because each enumerator's value is its pattern character: '-' becomes
        // Long, 'u' Short, 'x' Either.
        metre.push_back(static_cast<TSyllableWeight>(c));
    }
    return metre;
}

std::string MetreText(const TMetre &metre)
{
    std::string text;
    for (const TSyllableWeight weight : metre)
        text += static_cast<char>(weight);
    return text;
}

bool MetreFits(const TMetre &pattern, const TMetre &syllables)
{
    // The four-iterator std::equal is false when the lengths differ, so a two-place pattern never
    // fits one or three syllables. Either on either side matches anything: pattern -x fits both -u
    // and --.
    return std::equal(pattern.begin(), pattern.end(), syllables.begin(), syllables.end(),
                      [](TSyllableWeight place, TSyllableWeight syllable) {
                          return place == syllable || place == TSyllableWeight::Either
                                 || syllable == TSyllableWeight::Either;
                      });
}

} // namespace zengero::sound
