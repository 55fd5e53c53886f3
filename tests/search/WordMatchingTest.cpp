#include "search/Rounding.h"
#include "search/WordMatching.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace zengero;

namespace {

// Words as the word lists hold them: Windows-1250 bytes.
const std::string kHaz = "h\xE1z";     // ház
const std::string kHazaz = "haz\xE1z"; // hazáz
const std::string kVirag = "vir\xE1g"; // virág
const std::string kVilag = "vil\xE1g"; // világ

struct TMeasureCase {
    std::string query;
    std::string word;
    std::size_t suffix;
    std::int64_t percent;
};

// Readable test names: bytes above 127 as hex escapes.
void PrintTo(const TMeasureCase &c, std::ostream *os)
{
    for (const std::string *text : {&c.query, &c.word}) {
        for (const char ch : *text) {
            if (static_cast<unsigned char>(ch) < 128)
                *os << ch;
            else
                *os << "\\x" << std::hex << int(static_cast<unsigned char>(ch)) << std::dec;
        }
        *os << (text == &c.query ? " vs " : "");
    }
}

class MeasureTest : public testing::TestWithParam<TMeasureCase> {};

// Each measure is the highest threshold of its own that the word still
// passes, the other threshold off and any length admitted.
TEST_P(MeasureTest, SuffixAndPercent)
{
    const TMeasureCase &c = GetParam();
    const auto suffix = static_cast<std::int32_t>(c.suffix);
    const auto percent = static_cast<std::int32_t>(c.percent);
    const auto matches = [&](std::int32_t suffixLetters, std::int32_t matchPercent) {
        return WordMatches(c.word, c.query, {suffixLetters, matchPercent, -1, 1000});
    };
    EXPECT_TRUE(matches(suffix, 0));
    EXPECT_FALSE(matches(suffix + 1, 0));
    EXPECT_TRUE(matches(0, percent));
    EXPECT_FALSE(matches(0, percent + 1));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, MeasureTest,
                         testing::Values(TMeasureCase{"alma", "palma", 4, 100}, TMeasureCase{"palma", "alma", 4, 80},
                                         TMeasureCase{kVirag, kVilag, 2, 80}, TMeasureCase{kVirag, "virag", 1, 80},
                                         TMeasureCase{"kalap", "nap", 2, 40}, TMeasureCase{"nap", "kalap", 2, 100},
                                         TMeasureCase{"szerelem", "merre", 0, 62},  // 62.5 goes to the even 62
                                         TMeasureCase{"szerelem", "tenger", 0, 38}, // 37.5 goes to the even 38
                                         TMeasureCase{kHaz, kHazaz, 2, 133}, TMeasureCase{"Alma", "alma", 3, 100},
                                         // Equal pairs after the first difference do not count.
                                         TMeasureCase{"abcd", "xbcy", 0, 50},
                                         // A trailing blank shares no ending with a word without one.
                                         TMeasureCase{"alma ", "alma", 0, 80},
                                         // A phrase is one string; its blank is a character like any other.
                                         TMeasureCase{"szep alma", "kerek alma", 5, 78}, TMeasureCase{"abc", "", 0, 0}),
                         [](const testing::TestParamInfo<TMeasureCase> &info) { return std::to_string(info.index); });

TEST(RoundingTest, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(25, 10), 2u);
    EXPECT_EQ(RoundHalfEven(375, 10), 38u);
    EXPECT_EQ(RoundHalfEven(125, 10), 12u);
    EXPECT_EQ(RoundHalfEven(626, 10), 63u);
    EXPECT_EQ(RoundHalfEven(0, 7), 0u);
    // Exact even for numbers far beyond a double's exact range.
    EXPECT_EQ(RoundHalfEven((1ull << 60) + 1, 2), 1ull << 59);
}

struct TWindowCase {
    std::size_t length;
    std::int32_t minLength;
    std::int32_t maxLength;
    bool passes;
};

TEST(WordMatchesTest, LengthWindowAdmitsMinPlusOneToMaxPlusOne)
{
    const TWindowCase cases[] = {
        {3, 3, 50, false},  {4, 3, 50, true},   {51, 3, 50, true},
        {52, 3, 50, false}, {10, 20, 5, false}, // minimum above maximum: nothing passes
        {0, 0, 50, false},                      // an empty word has L = -1
        {0, -1, 50, true},
    };
    for (const TWindowCase &c : cases) {
        const std::string word(c.length, 'a');
        const TSearchSettings settings{0, 0, c.minLength, c.maxLength};
        EXPECT_EQ(WordMatches(word, "a", settings), c.passes)
            << "length " << c.length << " in " << c.minLength << ".." << c.maxLength;
        // The line filter that spares the search most words decides the same.
        EXPECT_EQ(TWordMatcher("a", settings).LineFilter().MayPass(word), c.passes)
            << "filter, length " << c.length << " in " << c.minLength << ".." << c.maxLength;
    }
}

TEST(WordMatchesTest, ThresholdsAreInclusive)
{
    const TSearchSettings defaults;
    EXPECT_TRUE(WordMatches("palma", "alma", defaults));
    EXPECT_FALSE(WordMatches("nap", "kalap", defaults)); // 3 characters: outside the window

    // szerelem / merre: suffix 0, 62 percent.
    EXPECT_TRUE(WordMatches("merre", "szerelem", {0, 62, 3, 50}));
    EXPECT_FALSE(WordMatches("merre", "szerelem", {0, 63, 3, 50}));
    EXPECT_FALSE(WordMatches("merre", "szerelem", {1, 0, 3, 50}));
    // alma / palma: suffix 4.
    EXPECT_TRUE(WordMatches("palma", "alma", {4, 100, 3, 50}));
    EXPECT_FALSE(WordMatches("palma", "alma", {5, 0, 3, 50}));
    // Above 100 percent passes every threshold up to its value.
    EXPECT_TRUE(WordMatches(kHazaz, kHaz, {2, 133, 3, 50}));
    EXPECT_FALSE(WordMatches(kHazaz, kHaz, {2, 134, 3, 50}));
    // Case and accents count.
    EXPECT_FALSE(WordMatches("alma", "Alma", {4, 0, 3, 50}));
    EXPECT_FALSE(WordMatches("virag", kVirag, {2, 0, 3, 50}));
}

TEST(WordMatchesTest, EmptyQueryMatchesNothing)
{
    for (const TSearchSettings &settings :
         {TSearchSettings{}, TSearchSettings{0, 0, -1, 50}, TSearchSettings{-5, -5, -100, 100}}) {
        EXPECT_FALSE(WordMatches("alma", "", settings));
        EXPECT_FALSE(WordMatches("", "", settings));
    }
}

TEST(WordMatchesTest, ExtremeSettingsNeverOverflow)
{
    const std::int32_t lo = INT32_MIN, hi = INT32_MAX;
    EXPECT_TRUE(WordMatches("alma", "alma", {lo, lo, lo, hi}));
    EXPECT_FALSE(WordMatches("alma", "alma", {hi, lo, lo, hi}));
    EXPECT_FALSE(WordMatches("alma", "alma", {lo, hi, lo, hi}));
    EXPECT_FALSE(WordMatches("alma", "alma", {lo, lo, hi, hi}));
    EXPECT_FALSE(WordMatches("alma", "alma", {lo, lo, lo, lo}));
    // An empty word reaches the measures only through a negative minimum.
    EXPECT_TRUE(WordMatches("", "alma", {0, 0, lo, hi}));
    EXPECT_FALSE(WordMatches("", "alma", {1, 0, lo, hi}));
}

} // namespace
