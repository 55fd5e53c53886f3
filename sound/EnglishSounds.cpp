/*
 * Turns English pronunciation codes into sounds and tests perfect rhymes between them.
 * ParsePronunciation checks the codes, maps each phone to a TSound and records where the rhyme
 * starts; the TPronunciation overload of PerfectRhyme compares sounds from that point. The string
 * overload finds the same start in the raw codes and compares them with stress digits skipped, so
 * no parse is needed. LetterSounds gives sounds by spelling for words without a pronunciation.
 */
#include "sound/EnglishSounds.h"

#include "os/AnsiCase.h"

#include <algorithm>

namespace zengero::sound {

namespace {

// English phones get ids apart from letters' and Hungarian sounds'.
constexpr std::uint16_t kPhone = 0x400;
// Phone ids fall in 0x400 to 0x4FF and letter ids in 0x800 to 0x8FF, so a phone never equals a
// letter.
constexpr std::uint16_t kLetter = 0x800;

bool IsConsonantCode(char c)
{
    return c >= 'a' && c <= 'x';
}

bool IsVowelCode(char c)
{
    return c >= 'A' && c <= 'O';
}

} // namespace

std::optional<TPronunciation> ParsePronunciation(std::string_view codes)
{
    if (codes.empty())
        return std::nullopt;
    TPronunciation pronunciation;
    std::optional<std::size_t> primary, secondary, anyVowel;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char c = codes[i];
        const auto id = static_cast<std::uint16_t>(kPhone + static_cast<unsigned char>(c));
        if (IsConsonantCode(c)) {
            pronunciation.Sounds.push_back(TSound{id, false});
            continue;
        }
        // Any byte that is neither a consonant code nor a vowel code followed by 0, 1 or 2 rejects
        // the whole pronunciation; a vowel code as the last byte is rejected the same way.
        if (!IsVowelCode(c) || i + 1 == codes.size() || codes[i + 1] < '0' || codes[i + 1] > '2')
            return std::nullopt;
        const std::size_t at = pronunciation.Sounds.size();
        pronunciation.Sounds.push_back(TSound{id, true});
        const char stress = codes[++i];
        (stress == '1' ? primary : stress == '2' ? secondary : anyVowel) = at;
        // The assignment above files the vowel under its stress, and this one also marks it as the
        // latest vowel. Later vowels overwrite earlier ones, so each slot ends on the last
        // position of its kind.
        anyVowel = at;
    }
    // For codes nA0bA1nA0 the sounds are n A b A n A; the primary vowel is at index 3, so
    // RhymeStart is 3.
    pronunciation.RhymeStart = primary ? *primary : secondary ? *secondary : anyVowel ? *anyVowel : 0;
    return pronunciation;
}

bool PerfectRhyme(const TPronunciation &a, const TPronunciation &b)
{
    // The four-iterator std::equal also compares lengths, so a rhyme part that is only a suffix of
    // the other is no rhyme.
    return std::equal(a.Sounds.begin() + static_cast<std::ptrdiff_t>(a.RhymeStart), a.Sounds.end(),
                      b.Sounds.begin() + static_cast<std::ptrdiff_t>(b.RhymeStart), b.Sounds.end());
}

namespace {

// The codes from the last stressed vowel on (see TPronunciation::RhymeStart).
std::string_view RhymePart(std::string_view codes)
{
    std::size_t primary = std::string_view::npos, secondary = std::string_view::npos, vowel = std::string_view::npos;
    // The loop stops one byte short because a vowel's stress is the next byte. Positions here
    // count bytes of the codes, not sounds.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        if (!IsVowelCode(codes[i]))
            continue;
        (codes[i + 1] == '1' ? primary : codes[i + 1] == '2' ? secondary : vowel) = i;
        vowel = i;
    }
    const std::size_t start = primary != std::string_view::npos     ? primary
                              : secondary != std::string_view::npos ? secondary
                              : vowel != std::string_view::npos     ? vowel
                                                                    : 0;
    return codes.substr(start);
}

} // namespace

bool PerfectRhyme(std::string_view codesA, std::string_view codesB)
{
    const std::string_view a = RhymePart(codesA);
    const std::string_view b = RhymePart(codesB);
    std::size_t i = 0, j = 0;
    for (;;) {
        // Stress digits are skipped on both sides so that A1t and A2t match, as their parsed
        // sounds would.
        while (i < a.size() && a[i] >= '0' && a[i] <= '2')
            ++i;
        while (j < b.size() && b[j] >= '0' && b[j] <= '2')
            ++j;
        // A match needs both rhyme parts to run out together.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i++] != b[j++])
            return false;
    }
}

TSounds LetterSounds(std::string_view word)
{
    TSounds sounds;
    for (const char ch : word) {
        // Lowering the case first gives upper- and lower-case letters the same id.
        const unsigned char c = os::AnsiToLower(static_cast<unsigned char>(ch));
        const bool vowel = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
        sounds.push_back(TSound{static_cast<std::uint16_t>(kLetter + c), vowel});
    }
    return sounds;
}

} // namespace zengero::sound
