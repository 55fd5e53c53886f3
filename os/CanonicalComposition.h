#pragma once

#include <cstddef>

// Canonical composition (Unicode NFC) as far as the word lists' code page,
// Windows-1250, can hold the result: a letter typed or pasted as a base
// letter and a combining accent ("a" U+0301) becomes the one character that
// the code page has for it ("á"), as the same letter typed composed already
// is. A letter the code page lacks is left decomposed: its base letter
// stays and its mark becomes '?' ("a" U+0300 gives "a?", where composing to
// "à" first would give "?"). A mark is composed only with the character
// just before it, and several marks on one letter are not reordered, since
// no character of the code page carries two marks. Left out with that: a
// mark after a mark of another class, which full normalisation still
// composes with the letter ("o" U+0331 U+0301 gives "o??" here, where
// normalisation gives "ó" U+0331 and so "ó?").
namespace zengero::os {

// The character a code point stands for canonically where that is one the
// code page holds (U+212A KELVIN SIGN is "K") or a mark that composes into
// one (U+0341 is U+0301); otherwise the code point itself.
char32_t CanonicalEquivalent(char32_t c);

// The code page's character for a base letter followed by a combining mark,
// or 0 where it has none.
char32_t ComposePair(char32_t base, char32_t mark);

// Composes in place a string of code points or of UTF-16 units (the pairs
// concerned are all in the Basic Multilingual Plane).
template <class String> void ComposeCanonically(String &text)
{
    std::size_t out = 0;
    for (std::size_t in = 0; in < text.size(); ++in) {
        const char32_t c = CanonicalEquivalent(static_cast<char32_t>(text[in]));
        if (out > 0) {
            if (const char32_t composed = ComposePair(static_cast<char32_t>(text[out - 1]), c)) {
                text[out - 1] = static_cast<typename String::value_type>(composed);
                continue;
            }
        }
        text[out++] = static_cast<typename String::value_type>(c);
    }
    text.resize(out);
}

} // namespace zengero::os
