/*
 * Tests THitStrings as an ordered store of byte strings. Append adds rows; Count, String and
 * Strings read them back; KeepFirst cuts the store to a prefix; Clear empties it. Each test also
 * checks that a later Append carries on from the row count left behind.
 */
#include "window/HitStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zengero;

// Empty strings, a NUL and code-page bytes lie next to each other in one
// buffer; each comes back as it went in, in order, duplicates kept.
TEST(HitStrings, KeepsEachStringsExactBytesInOrder)
{
    // The embedded NUL needs the explicit length of 3; a plain literal would stop at the NUL and
    // store only "a".
    const std::vector<std::string> items = {"alma", "", std::string("a\0b", 3), "\xE1rv\xED\xF5", "", "alma"};
    THitStrings strings;
    for (const std::string &item : items)
        strings.Append(item);
    ASSERT_EQ(strings.Count(), items.size());
    EXPECT_EQ(strings.Strings(), items);
    for (std::size_t row = 0; row < items.size(); ++row)
        EXPECT_EQ(strings.String(row), items[row]) << row;
}

TEST(HitStrings, KeepFirstDropsTheRestAndAppendGoesOnFromThere)
{
    struct TCase {
        const char *name;
        std::size_t keep;
        std::vector<std::string> expected;
    };
    const std::vector<TCase> cases = {
        {"none", 0, {"x"}},
        {"the first two", 2, {"egy", "", "x"}},
        {"all", 3, {"egy", "", "harom", "x"}},
        {"more than there are", 9, {"egy", "", "harom", "x"}},
    };
    for (const TCase &c : cases) {
        THitStrings strings;
        for (const char *item : {"egy", "", "harom"})
            strings.Append(item);
        strings.KeepFirst(c.keep);
        // The appended "x" shows where the store now ends. Keeping 9 of 3 rows keeps all three,
        // and "x" becomes the fourth row.
        strings.Append("x");
        EXPECT_EQ(strings.Strings(), c.expected) << c.name;
    }
}

TEST(HitStrings, ClearedStoreStartsAgainFromTheFirstRow)
{
    THitStrings strings;
    strings.Append("elso");
    strings.Append("masodik");
    strings.Clear();
    EXPECT_EQ(strings.Count(), 0u);
    strings.Append("uj");
    EXPECT_EQ(strings.Strings(), std::vector<std::string>{"uj"});
}
