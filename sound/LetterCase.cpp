#include "sound/LetterCase.h"

#include <algorithm>
#include <array>

namespace zengero::sound {

namespace {

constexpr std::array<unsigned char, 256> MakeSmallLetters()
{
    std::array<unsigned char, 256> small{};
    for (unsigned i = 0; i < 256; ++i)
        small[i] = static_cast<unsigned char>(i);
    for (unsigned c = 'A'; c <= 'Z'; ++c)
        small[c] = static_cast<unsigned char>(c + 0x20);
    // Š Ś Ť Ž Ź Ł Ą Ş Ż Ľ, which stand apart from their small letters.
    const unsigned char pairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
                                      {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}};
    for (const auto &pair : pairs)
        small[pair[0]] = pair[1];
    // Ŕ to Ţ are 0x20 below their small letters; 0xD7 is the sign ×.
    for (unsigned c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            small[c] = static_cast<unsigned char>(c + 0x20);
    return small;
}

constexpr std::array<unsigned char, 256> kSmallLetters = MakeSmallLetters();

unsigned char Small(char c)
{
    return kSmallLetters[static_cast<unsigned char>(c)];
}

} // namespace

char SmallLetter(char c)
{
    return static_cast<char>(Small(c));
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Small(x) == Small(y); });
}

bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Small(x) < Small(y); });
}

} // namespace zengero::sound
