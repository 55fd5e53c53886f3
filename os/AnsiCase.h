#pragma once

// Letters and case in the code page of the word lists (Windows-1250), one
// byte at a time: the one table that every case-blind comparison folds by.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zengero::os {

namespace detail {

struct TAnsiLetter {
    unsigned char Small; // the byte itself where it has no capital's small form
    bool Letter;
};

// The letters are those of the alphabets the code page writes: A–Z, the
// accented capitals and their small forms, and ß, which has no capital
// here. Signs that Unicode also counts as letters (µ, the caron ˇ) are none.
inline constexpr std::array<TAnsiLetter, 256> kAnsiLetters = [] {
    std::array<TAnsiLetter, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = {static_cast<unsigned char>(b), false};
    const auto pair = [&](int capital, int small) {
        table[capital] = {static_cast<unsigned char>(small), true};
        table[small] = {static_cast<unsigned char>(small), true};
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + ('a' - 'A'));
    // Š Ś Ť Ž Ź sit 0x10 below their small forms, Ł Ą Ş Ż Ľ apart.
    for (int c : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F})
        pair(c, c + 0x10);
    pair(0xA3, 0xB3); // Ł ł
    pair(0xA5, 0xB9); // Ą ą
    pair(0xAA, 0xBA); // Ş ş
    pair(0xAF, 0xBF); // Ż ż
    pair(0xBC, 0xBE); // Ľ ľ
    // Ŕ … Ţ sit 0x20 below theirs; × and ÷ hold the places between.
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)
            pair(c, c + 0x20);
    table[0xDF] = {0xDF, true}; // ß
    return table;
}();

} // namespace detail

// The small form of a capital letter; every other byte unchanged.
constexpr unsigned char AnsiToLower(unsigned char c)
{
    return detail::kAnsiLetters[c].Small;
}

constexpr bool IsAnsiLetter(unsigned char c)
{
    return detail::kAnsiLetters[c].Letter;
}

inline std::string AnsiToLower(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = static_cast<char>(AnsiToLower(static_cast<unsigned char>(c)));
    return lower;
}

// Whether the two texts are the same but for their letters' case.
inline bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AnsiToLower(static_cast<unsigned char>(x)) == AnsiToLower(static_cast<unsigned char>(y));
    });
}

// Byte order of the two texts with every capital made small.
inline bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AnsiToLower(static_cast<unsigned char>(x)) < AnsiToLower(static_cast<unsigned char>(y));
    });
}

} // namespace zengero::os
