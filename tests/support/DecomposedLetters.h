#pragma once

// The accented letters of Hungarian, each as its composed character, as a
// base letter with a combining mark after it, and as its Windows-1250 byte:
// the table the windows' tests type decomposed queries from.

namespace zengero::testing_support {

struct TDecomposedLetter {
    char16_t Composed;
    char16_t Base;
    char16_t Mark;
    char Byte;
};

inline constexpr TDecomposedLetter kDecomposedLetters[] = {
    {u'\u00e1', u'a', u'\u0301', '\xE1'}, {u'\u00e9', u'e', u'\u0301', '\xE9'}, {u'\u00ed', u'i', u'\u0301', '\xED'},
    {u'\u00f3', u'o', u'\u0301', '\xF3'}, {u'\u00f6', u'o', u'\u0308', '\xF6'}, {u'\u0151', u'o', u'\u030B', '\xF5'},
    {u'\u00fa', u'u', u'\u0301', '\xFA'}, {u'\u00fc', u'u', u'\u0308', '\xFC'}, {u'\u0171', u'u', u'\u030B', '\xFB'},
    {u'\u00c1', u'A', u'\u0301', '\xC1'}, {u'\u00c9', u'E', u'\u0301', '\xC9'}, {u'\u00cd', u'I', u'\u0301', '\xCD'},
    {u'\u00d3', u'O', u'\u0301', '\xD3'}, {u'\u00d6', u'O', u'\u0308', '\xD6'}, {u'\u0150', u'O', u'\u030B', '\xD5'},
    {u'\u00da', u'U', u'\u0301', '\xDA'}, {u'\u00dc', u'U', u'\u0308', '\xDC'}, {u'\u0170', u'U', u'\u030B', '\xDB'},
};

} // namespace zengero::testing_support
