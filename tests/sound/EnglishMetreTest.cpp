/*
 * Checks English metre functions on words given as pronunciation codes: a single pronunciation's
 * stress pattern and syllable count, and whether a word fits a metre or a syllable range. A word
 * may carry several space-separated pronunciations, and it fits when any one of them does. A
 * phrase fits when one pronunciation can be chosen for each word so that their syllables, joined
 * in order, meet the parsed pattern or range. Metres come from ParseMetre and ranges from
 * ParseSyllableRange, and a word with no pronunciation fits nothing.
 */
#include "sound/EnglishMetre.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <vector>

using namespace zengero::sound;

namespace {

// Pronunciations as the file writes them, several separated by spaces.
constexpr std::string_view kBeautiful = "avO1rC0eC0j";
constexpr std::string_view kUnderstand = "C2lcH0prB1lc"; // AH2 N D ER0 S T AE1 N D
constexpr std::string_view kDictionary = "J1iqC0lG2oK0";
constexpr std::string_view kLove = "jC1t";
constexpr std::string_view kA = "C0 I1";
constexpr std::string_view kPresent = "noG1wC0lr noK0wG1lr nH0wG1lr";
constexpr std::string_view kFire = "eF1H0 eF1o"; // F AY1 ER0, F AY1 R
constexpr std::string_view kEvery = "G1tH0K0 G1toK0";

// Each row's metre has one character per syllable, so its length is also the syllable count
// expected; the empty code gives an empty metre and zero syllables.
TEST(EnglishMetre, StressFromThePronunciation)
{
    struct TRow {
        std::string_view codes;
        const char *metre;
    };
    const TRow rows[] = {
        {kBeautiful, "-uu"},
        {kUnderstand, "-u-"},  // secondary stress is long
        {"B2erH0lO1l", "-u-"}, // afternoon
        {kDictionary, "-u-u"}, //
        {"oC0iD1oc", "u-"},    // record, the verb
        {kLove, "x"},          // one syllable: either
        {"C0", "x"},           // unstressed alone too
        {"I1", "x"},           //
        {"", ""},
    };
    for (const TRow &row : rows) {
        EXPECT_EQ(MetreText(EnglishMetre(row.codes)), row.metre) << row.codes;
        EXPECT_EQ(EnglishSyllableCount(row.codes), std::strlen(row.metre)) << row.codes;
    }
}

// Rows pin down the matching: kPresent fits "-u" by one pronunciation and "u-" by another, but
// "--" and "uu" by neither. A one-syllable word is expected to fit both "-" and "u".
TEST(EnglishMetre, AWordFitsWhenAnyPronunciationDoes)
{
    struct TRow {
        std::string_view pronunciations;
        const char *pattern;
        bool fits;
    };
    const TRow rows[] = {
        {kBeautiful, "-uu", true},
        {kBeautiful, "-u-", false},
        {kBeautiful, "x", false},
        {kUnderstand, "-u-", true},
        {kUnderstand, "uu-", false}, // not unstressed
        {kLove, "-", true},
        {kLove, "u", true},
        {kLove, "--", false},
        {kA, "u", true},
        {kA, "-", true}, //
        {kPresent, "-u", true},
        {kPresent, "u-", true}, // the noun, the verb
        {kPresent, "--", false},
        {kPresent, "uu", false}, //
        {kFire, "-u", true},
        {kFire, "u", true}, // two syllables or one
        {kFire, "--", false},
        {kFire, "-uu", false}, //
        {"", "x", false},      // no pronunciation
    };
    for (const TRow &row : rows)
        EXPECT_EQ(EnglishFitsMetre(row.pronunciations, ParseMetre(row.pattern)), row.fits)
            << row.pronunciations << " / " << row.pattern;
}

// kEvery's pronunciations are expected to give 2 or 3 syllables, so the range "1-2" passes through
// the 2 while "1" and "4" fail.
TEST(EnglishMetre, AWordHasTheSyllablesOfAnyPronunciation)
{
    struct TRow {
        std::string_view pronunciations;
        const char *range;
        bool fits;
    };
    const TRow rows[] = {
        {kFire, "1", true},  {kFire, "2", true},    {kFire, "3", false},      {kEvery, "2", true},
        {kEvery, "3", true}, {kEvery, "4", false},  {kEvery, "1", false},     {kEvery, "1-2", true},
        {kLove, "1", true},  {kLove, "2-5", false}, {kDictionary, "4", true}, {"", "1-9", false},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(EnglishFitsSyllables(row.pronunciations, ParseSyllableRange(row.range)), row.fits)
            << row.pronunciations << " / " << row.range;
}

// Each word picks its pronunciation on its own: everyLove reaches "-uu-" with 3 + 1 syllables and
// "-u-" with 2 + 1. "-u" fails because no choice gives fewer than 3 syllables.
TEST(EnglishMetre, APhraseFitsByOnePronunciationAWord)
{
    const std::vector<std::string_view> everyLove = {kEvery, kLove};
    const std::vector<std::string_view> fireFire = {kFire, kFire};
    // The empty second pronunciation stands for a word that cannot be sounded, which should sink
    // the whole phrase.
    const std::vector<std::string_view> unknown = {kLove, ""};
    struct TRow {
        const std::vector<std::string_view> *words;
        const char *pattern;
        bool fits;
    };
    const TRow rows[] = {
        {&everyLove, "-uu-", true}, {&everyLove, "-u-", true}, {&everyLove, "-uuu", true},
        {&everyLove, "-uu", true},  {&everyLove, "-u", false}, {&everyLove, "u-u-", false},
        {&fireFire, "-u-u", true},  {&fireFire, "-uu", true}, // fire (two) and fire (one, either)
        {&fireFire, "--", true},                              // one syllable each
        {&fireFire, "uu-", false},                            // no choice puts the stress there
        {&unknown, "--", false},                              //
    };
    for (const TRow &row : rows)
        EXPECT_EQ(EnglishFitsMetre(*row.words, ParseMetre(row.pattern)), row.fits)
            << (*row.words)[0] << " " << (*row.words)[1] << " / " << row.pattern;

    // Syllable counts add up across words, 3 + 1 or 2 + 1, so 4 and 3 pass while 5 and "1-2" fail.
    EXPECT_TRUE(EnglishFitsSyllables(everyLove, ParseSyllableRange("4")));
    EXPECT_TRUE(EnglishFitsSyllables(everyLove, ParseSyllableRange("3")));
    EXPECT_FALSE(EnglishFitsSyllables(everyLove, ParseSyllableRange("5")));
    EXPECT_FALSE(EnglishFitsSyllables(everyLove, ParseSyllableRange("1-2")));
    EXPECT_FALSE(EnglishFitsSyllables(unknown, ParseSyllableRange("1-9")));
    // A phrase with no words is expected to fit no pattern.
    EXPECT_FALSE(EnglishFitsMetre(std::vector<std::string_view>{}, ParseMetre("x")));
}

} // namespace
