#include "sound/EnglishSounds.h"

#include <gtest/gtest.h>

using namespace zengero::sound;

namespace {

TEST(EnglishSounds, PerfectRhymeFromTheLastStressedVowel)
{
    struct TRow {
        const char *a, *b; // codes as the pronunciation file writes them
        bool rhymes;
    };
    const TRow rows[] = {
        {"jC1t", "C0aC1t", true},      // love / above: AH1 V
        {"jC1t", "fjC1t", true},       // love / glove
        {"jC1t", "kO1t", false},       // love / move
        {"soO1", "aoO1", true},        // through / blue
        {"soO1", "tvO1", true},        // through / view
        {"soO1", "sH1oL0", false},     // through / thorough
        {"lF1r", "uF1r", true},        // night / white
        {"lF1r", "sD1r", false},       // night / thought
        {"I1r", "jI1r", true},         // eight / late
        {"oC1lJ0m", "iC1lJ0m", true},  // running / cunning: later stress does not count
        {"oC1lJ0m", "oC1lK0m", false}, // ... but later sounds do
        {"C0", "I1", false},           // a / a(2): no stressed vowel takes the last one
        {"C0", "C0", true},
    };
    for (const TRow &row : rows) {
        const auto a = ParsePronunciation(row.a);
        const auto b = ParsePronunciation(row.b);
        ASSERT_TRUE(a && b) << row.a << " / " << row.b;
        EXPECT_EQ(PerfectRhyme(*a, *b), row.rhymes) << row.a << " / " << row.b;
        EXPECT_EQ(PerfectRhyme(row.a, row.b), row.rhymes) << row.a << " / " << row.b << " as codes";
    }
}

TEST(EnglishSounds, SecondaryStressWhenThereIsNoPrimary)
{
    const auto a = ParsePronunciation("aJ2lC0"); // B IH2 N AH0
    ASSERT_TRUE(a);
    EXPECT_EQ(a->RhymeStart, 1u);
}

TEST(EnglishSounds, LettersWithoutAPronunciationCountWithoutCase)
{
    EXPECT_EQ(LetterSounds("CAF\xC9"), LetterSounds("caf\xE9")); // CAFÉ, café in Windows-1250
    EXPECT_NE(LetterSounds("cafe"), LetterSounds("caf\xE9"));
}

TEST(EnglishSounds, InvalidCodesAreRefused)
{
    for (const char *codes : {"", "C", "C3", "jC1y", "j C1", "1", "Z1"})
        EXPECT_FALSE(ParsePronunciation(codes)) << codes;
}

} // namespace
