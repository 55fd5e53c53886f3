#include "sound/HungarianSounds.h"

#include "os/AnsiCase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace zengero::sound {

namespace {

// Ids: a letter's own (lower-case) byte; the multi-letter consonants above
// the byte range; a long consonant with kLong added.
enum : std::uint16_t {
    kCs = 0x100,
    kDz,
    kDzs,
    kGy,
    kNy,
    kSz,
    kTy,
    kZs,
    kLong = 0x200,
};

constexpr bool IsVowel(unsigned char c)
{
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xF6: // á é í ó ö
    case 0xF5:
    case 0xFA:
    case 0xFC:
    case 0xFB: // ő ú ü ű
    case 0xE4:
    case 0xEB:
    case 0xF4: // ä ë ô of loan words
        return true;
    default: return false;
    }
}

struct TToken {
    std::uint16_t Id;
    unsigned char First; // the letter it is spelt with first
    std::size_t Length;  // letters spelt
    bool Vowel;
};

struct TMultiLetter {
    std::string_view Spelling;
    std::uint16_t Id;
};

// Longest first, so that dzs wins over dz.
constexpr std::array<TMultiLetter, 9> kMultiLetters = {{
    {"dzs", kDzs},
    {"cs", kCs},
    {"dz", kDz},
    {"gy", kGy},
    {"ly", 'j'},
    {"ny", kNy},
    {"sz", kSz},
    {"ty", kTy},
    {"zs", kZs},
}};

std::optional<TToken> TokenAt(const std::vector<unsigned char> &letters, std::size_t i)
{
    const unsigned char c = letters[i];
    if (IsVowel(c))
        return TToken{c, c, 1, true};
    if (c == 'y') // old family names: sounds as i
        return TToken{'i', c, 1, true};
    for (const TMultiLetter &multi : kMultiLetters) {
        const std::size_t n = multi.Spelling.size();
        if (i + n > letters.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < n && same; ++k)
            same = letters[i + k] == static_cast<unsigned char>(multi.Spelling[k]);
        if (same)
            return TToken{multi.Id, c, n, false};
    }
    return TToken{c, c, 1, false};
}

} // namespace

TSounds HungarianSounds(std::string_view word)
{
    // Runs of letters; anything else ends a run and sounds nothing.
    TSounds sounds;
    std::vector<unsigned char> letters;
    const auto flush = [&] {
        std::optional<TToken> previous;
        for (std::size_t i = 0; i < letters.size();) {
            const TToken token = *TokenAt(letters, i);
            // A single consonant letter before the same letter or a spelling
            // that starts with it (t·t, s·sz, g·gy, l·ly) lengthens that sound.
            const bool lengthens = previous && !previous->Vowel && !token.Vowel && previous->Length == 1
                                   && previous->Id == previous->First && previous->First == token.First
                                   && sounds.back().Id < kLong;
            const bool repeats =
                previous && !previous->Vowel && !token.Vowel && previous->Id == token.Id && sounds.back().Id < kLong;
            if (lengthens || repeats)
                sounds.back().Id = static_cast<std::uint16_t>(token.Id + kLong);
            else
                sounds.push_back(TSound{token.Id, token.Vowel});
            previous = token;
            i += token.Length;
        }
        letters.clear();
    };
    for (const char ch : word) {
        const unsigned char c = os::AnsiToLower(static_cast<unsigned char>(ch));
        if (os::IsAnsiLetter(c))
            letters.push_back(c);
        else
            flush();
    }
    flush();
    return sounds;
}

namespace {

// Per byte: 0 no vowel, 1 y, else the vowel's id (its small letter).
constexpr std::array<std::uint8_t, 256> kVowelOf = [] {
    std::array<std::uint8_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const unsigned char c = os::AnsiToLower(static_cast<unsigned char>(b));
        table[b] = IsVowel(c) ? c : c == 'y' ? 1 : 0;
    }
    return table;
}();

} // namespace

std::size_t LastHungarianVowels(std::string_view word, std::size_t count, std::uint16_t (&vowels)[8])
{
    count = std::min<std::size_t>(count, 8);
    std::size_t found = 0;
    for (std::size_t i = word.size(); i > 0 && found < count; --i) {
        const std::uint8_t vowel = kVowelOf[static_cast<unsigned char>(word[i - 1])];
        if (vowel > 1) {
            vowels[found++] = vowel;
        } else if (vowel == 1) {
            // y after g, l, n or t spells a consonant with it
            const unsigned char before = i >= 2 ? os::AnsiToLower(static_cast<unsigned char>(word[i - 2])) : 0;
            if (before != 'g' && before != 'l' && before != 'n' && before != 't')
                vowels[found++] = 'i';
        }
    }
    return found;
}

bool IsLongHungarianSound(const TSound &sound)
{
    if (!sound.Vowel)
        return sound.Id >= kLong;
    switch (sound.Id) {
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3: // á é í ó
    case 0xF5:
    case 0xFA:
    case 0xFB: // ő ú ű
        return true;
    default: return false;
    }
}

} // namespace zengero::sound
