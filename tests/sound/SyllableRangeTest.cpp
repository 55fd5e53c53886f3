/*
 * Tests ParseSyllableRange. It reads one count, or two counts joined by one hyphen, into a
 * TSyllableRange whose Contains includes both ends. Refused text throws ESyllableRangeError, whose
 * message says what was needed and quotes the text as given.
 */
#include "sound/SyllableRange.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero::sound;

namespace {

TEST(SyllableRange, ACountOrARange)
{
    struct TRow {
        const char *text;
        std::size_t min, max;
    };
    // Leading zeros are read as decimal, so 007 gives 7, and a single count sets Min and Max
    // alike.
    const TRow rows[] = {{"3", 3, 3}, {"2-4", 2, 4}, {"1-1", 1, 1}, {"12", 12, 12}, {"007", 7, 7}};
    for (const TRow &row : rows) {
        const TSyllableRange range = ParseSyllableRange(row.text);
        EXPECT_EQ(range.Min, row.min) << row.text;
        EXPECT_EQ(range.Max, row.max) << row.text;
    }
    const TSyllableRange range = ParseSyllableRange("2-4");
    EXPECT_FALSE(range.Contains(1));
    EXPECT_TRUE(range.Contains(2));
    EXPECT_TRUE(range.Contains(4));
    EXPECT_FALSE(range.Contains(5));
}

TEST(SyllableRange, AnythingElseIsRefusedWithTheText)
{
    struct TRow {
        std::string text, needs;
    };
    const std::string count = "a number of syllables such as 3 or a range such as 2-4";
    // Signs, spaces, extra hyphens, decimals and a number too big to hold share the format
    // message. Zero and a reversed range parse but are refused, each with its own message.
    const TRow rows[] = {
        {"", count},
        {"-3", count},
        {"3-", count},
        {"+3", count},
        {" 3", count},
        {"3 ", count},
        {"2 - 4", count},
        {"2-3-4", count},
        {"three", count},
        {"3.0", count},
        {"99999999999999999999999", count},
        {"0", "at least 1 syllable"},
        {"0-3", "at least 1 syllable"},
        {"4-2", "the smaller number first, such as 2-4"},
    };
    for (const TRow &row : rows) {
        try {
            ParseSyllableRange(row.text);
            ADD_FAILURE() << "accepted \"" << row.text << "\"";
        } catch (const ESyllableRangeError &error) {
            EXPECT_EQ(std::string(error.what()), "needs " + row.needs + ", not \"" + row.text + "\"");
        }
    }
}

} // namespace
