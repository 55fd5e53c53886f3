#include "sound/HungarianMetre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace zengero::sound;

namespace {

TEST(HungarianMetre, QuantityByTheClassicalRule)
{
    struct TRow {
        std::string phrase; // Windows-1250
        const char *metre;
    };
    const TRow rows[] = {
        // one consonant between vowels: short; the last syllable either
        {"szerelem", "uux"},
        {"fut", "x"},
        // a digraph is one consonant, dz and dzs too
        {"vagyok", "ux"},
        {"kasza", "ux"},
        {"madzag", "ux"},
        {"maharadzsa", "uuux"},
        {"bridzs", "x"},
        // a doubled one is two, digraphs too
        {"kassza", "-x"},
        {"asszony", "-x"},
        {"hossz\xFA", "--"}, // hosszú
        {"meggy", "-"},
        {"gally", "-"},
        {"briddzs", "-"},
        // two consonants or a long vowel: long, at the word's end too
        {"kard", "-"},
        {"nyelv", "-"},
        {"KARD", "-"},
        {"orsz\xE1g", "--"}, // ország: r and sz
        {"Kossuthy", "--x"}, // y a vowel, th two
        {"haj\xF3", "u-"},   // hajó
        // a short vowel at the end: either
        {"kapu", "ux"},
        {"fiai\xE9i", "uuu-x"}, // fiaiéi: vowels side by side
        {"pszt", ""},
        {"", ""},
        // in a phrase the next word's consonants count: the line goes on
        {"hat", "x"},
        {"hat szem", "-x"},
        {"ha szem", "ux"},
        {"hat ember", "u-x"},
        {"hat t\xE1l", "--"},      // hat tál: t and t are two
        {"kapu mellett", "uu--"},  //
        {"\xE9g a h\xE1z", "-u-"}, // ég a ház
        {"kis-zs\xE1k", "--"},     // kis-zsák: s and zs, across the hyphen
    };
    for (const TRow &row : rows) {
        EXPECT_EQ(MetreText(HungarianMetre(row.phrase)), row.metre) << row.phrase;
        EXPECT_EQ(HungarianSyllableCount(row.phrase), std::strlen(row.metre)) << row.phrase;
    }
}

TEST(HungarianMetre, WordsFitPatternsAndCounts)
{
    struct TRow {
        std::string phrase, pattern;
        bool fits;
    };
    const TRow rows[] = {
        {"kapu", "uu", true},      {"kapu", "u-", true},       {"kapu", "-u", false},     {"kapu", "uuu", false},
        {"vagyok", "u-", true},    {"vagyok", "--", false},    {"kassza", "-u", true},    {"kassza", "uu", false},
        {"hossz\xFA", "--", true}, {"hossz\xFA", "-u", false}, {"szerelem", "uu-", true},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(HungarianFitsMetre(row.phrase, ParseMetre(row.pattern)), row.fits)
            << row.phrase << " / " << row.pattern;

    EXPECT_TRUE(HungarianFitsSyllables("szerelem", ParseSyllableRange("3")));
    EXPECT_TRUE(HungarianFitsSyllables("szerelem", ParseSyllableRange("2-4")));
    EXPECT_FALSE(HungarianFitsSyllables("szerelem", ParseSyllableRange("1-2")));
    EXPECT_TRUE(HungarianFitsSyllables("\xE9g a h\xE1z", ParseSyllableRange("3"))); // every word counts
    EXPECT_TRUE(HungarianFitsSyllables("hegy", ParseSyllableRange("1")));           // gy: no vowel y
}

} // namespace
