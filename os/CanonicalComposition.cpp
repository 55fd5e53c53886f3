#include "os/CanonicalComposition.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace zengero::os {

namespace {

struct TComposition {
    char32_t Base;
    char32_t Mark;
    char32_t Composed;
};

// Every character of Windows-1250 with a canonical decomposition, by its
// decomposition (Unicode 14 data); all are a Basic Latin letter and one mark.
// clang-format off
constexpr std::array kCompositions = {
    TComposition{U'A', 0x0301, 0x00C1}, // Á
    TComposition{U'A', 0x0302, 0x00C2}, // Â
    TComposition{U'A', 0x0306, 0x0102}, // Ă
    TComposition{U'A', 0x0308, 0x00C4}, // Ä
    TComposition{U'A', 0x0328, 0x0104}, // Ą
    TComposition{U'C', 0x0301, 0x0106}, // Ć
    TComposition{U'C', 0x030C, 0x010C}, // Č
    TComposition{U'C', 0x0327, 0x00C7}, // Ç
    TComposition{U'D', 0x030C, 0x010E}, // Ď
    TComposition{U'E', 0x0301, 0x00C9}, // É
    TComposition{U'E', 0x0308, 0x00CB}, // Ë
    TComposition{U'E', 0x030C, 0x011A}, // Ě
    TComposition{U'E', 0x0328, 0x0118}, // Ę
    TComposition{U'I', 0x0301, 0x00CD}, // Í
    TComposition{U'I', 0x0302, 0x00CE}, // Î
    TComposition{U'L', 0x0301, 0x0139}, // Ĺ
    TComposition{U'L', 0x030C, 0x013D}, // Ľ
    TComposition{U'N', 0x0301, 0x0143}, // Ń
    TComposition{U'N', 0x030C, 0x0147}, // Ň
    TComposition{U'O', 0x0301, 0x00D3}, // Ó
    TComposition{U'O', 0x0302, 0x00D4}, // Ô
    TComposition{U'O', 0x0308, 0x00D6}, // Ö
    TComposition{U'O', 0x030B, 0x0150}, // Ő
    TComposition{U'R', 0x0301, 0x0154}, // Ŕ
    TComposition{U'R', 0x030C, 0x0158}, // Ř
    TComposition{U'S', 0x0301, 0x015A}, // Ś
    TComposition{U'S', 0x030C, 0x0160}, // Š
    TComposition{U'S', 0x0327, 0x015E}, // Ş
    TComposition{U'T', 0x030C, 0x0164}, // Ť
    TComposition{U'T', 0x0327, 0x0162}, // Ţ
    TComposition{U'U', 0x0301, 0x00DA}, // Ú
    TComposition{U'U', 0x0308, 0x00DC}, // Ü
    TComposition{U'U', 0x030A, 0x016E}, // Ů
    TComposition{U'U', 0x030B, 0x0170}, // Ű
    TComposition{U'Y', 0x0301, 0x00DD}, // Ý
    TComposition{U'Z', 0x0301, 0x0179}, // Ź
    TComposition{U'Z', 0x0307, 0x017B}, // Ż
    TComposition{U'Z', 0x030C, 0x017D}, // Ž
    TComposition{U'a', 0x0301, 0x00E1}, // á
    TComposition{U'a', 0x0302, 0x00E2}, // â
    TComposition{U'a', 0x0306, 0x0103}, // ă
    TComposition{U'a', 0x0308, 0x00E4}, // ä
    TComposition{U'a', 0x0328, 0x0105}, // ą
    TComposition{U'c', 0x0301, 0x0107}, // ć
    TComposition{U'c', 0x030C, 0x010D}, // č
    TComposition{U'c', 0x0327, 0x00E7}, // ç
    TComposition{U'd', 0x030C, 0x010F}, // ď
    TComposition{U'e', 0x0301, 0x00E9}, // é
    TComposition{U'e', 0x0308, 0x00EB}, // ë
    TComposition{U'e', 0x030C, 0x011B}, // ě
    TComposition{U'e', 0x0328, 0x0119}, // ę
    TComposition{U'i', 0x0301, 0x00ED}, // í
    TComposition{U'i', 0x0302, 0x00EE}, // î
    TComposition{U'l', 0x0301, 0x013A}, // ĺ
    TComposition{U'l', 0x030C, 0x013E}, // ľ
    TComposition{U'n', 0x0301, 0x0144}, // ń
    TComposition{U'n', 0x030C, 0x0148}, // ň
    TComposition{U'o', 0x0301, 0x00F3}, // ó
    TComposition{U'o', 0x0302, 0x00F4}, // ô
    TComposition{U'o', 0x0308, 0x00F6}, // ö
    TComposition{U'o', 0x030B, 0x0151}, // ő
    TComposition{U'r', 0x0301, 0x0155}, // ŕ
    TComposition{U'r', 0x030C, 0x0159}, // ř
    TComposition{U's', 0x0301, 0x015B}, // ś
    TComposition{U's', 0x030C, 0x0161}, // š
    TComposition{U's', 0x0327, 0x015F}, // ş
    TComposition{U't', 0x030C, 0x0165}, // ť
    TComposition{U't', 0x0327, 0x0163}, // ţ
    TComposition{U'u', 0x0301, 0x00FA}, // ú
    TComposition{U'u', 0x0308, 0x00FC}, // ü
    TComposition{U'u', 0x030A, 0x016F}, // ů
    TComposition{U'u', 0x030B, 0x0171}, // ű
    TComposition{U'y', 0x0301, 0x00FD}, // ý
    TComposition{U'z', 0x0301, 0x017A}, // ź
    TComposition{U'z', 0x0307, 0x017C}, // ż
    TComposition{U'z', 0x030C, 0x017E}, // ž
};
// clang-format on

constexpr bool SortedByPair()
{
    for (std::size_t i = 1; i < kCompositions.size(); ++i)
        if (std::tie(kCompositions[i - 1].Base, kCompositions[i - 1].Mark)
            >= std::tie(kCompositions[i].Base, kCompositions[i].Mark))
            return false;
    return true;
}
static_assert(SortedByPair());

// Code points whose canonical equivalent is a single other code point that
// the code page holds or that composes into one.
struct TEquivalent {
    char32_t From;
    char32_t To;
};
constexpr std::array kEquivalents = {
    TEquivalent{0x0340, 0x0300}, // COMBINING GRAVE TONE MARK
    TEquivalent{0x0341, 0x0301}, // COMBINING ACUTE TONE MARK
    TEquivalent{0x037E, 0x003B}, // GREEK QUESTION MARK
    TEquivalent{0x0387, 0x00B7}, // GREEK ANO TELEIA
    TEquivalent{0x1FEF, 0x0060}, // GREEK VARIA
    TEquivalent{0x1FFD, 0x00B4}, // GREEK OXIA
    TEquivalent{0x212A, 0x004B}, // KELVIN SIGN
};

} // namespace

char32_t CanonicalEquivalent(char32_t c)
{
    if (c < 0x0340)
        return c;
    for (const TEquivalent &equivalent : kEquivalents)
        if (equivalent.From == c)
            return equivalent.To;
    return c;
}

char32_t ComposePair(char32_t base, char32_t mark)
{
    // Only combining diacritical marks compose with a letter here.
    if (mark < 0x0300 || mark > 0x036F || base > U'z')
        return 0;
    const auto found = std::lower_bound(kCompositions.begin(), kCompositions.end(), std::pair{base, mark},
                                        [](const TComposition &entry, auto key) {
                                            return std::tie(entry.Base, entry.Mark) < std::tie(key.first, key.second);
                                        });
    return found != kCompositions.end() && found->Base == base && found->Mark == mark ? found->Composed : 0;
}

} // namespace zengero::os
