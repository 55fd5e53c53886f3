/*
 * Tests metre patterns written with - for long, u for short and x for either. ParseMetre turns the
 * text into a TMetre and MetreText turns it back. Bad text throws EMetreError, whose message
 * quotes the whole input. MetreFits compares a pattern with a word's syllables place by place.
 */
#include "sound/Metre.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero::sound;

namespace {

TEST(Metre, PatternsOfLongShortAndEither)
{
    // Parsing and then printing must give back the same text, including a twelve-syllable run.
    for (const char *pattern : {"-uu", "u-", "x", "-ux-x", "uuuuuuuuuuuu"})
        EXPECT_EQ(MetreText(ParseMetre(pattern)), pattern);
    EXPECT_EQ(ParseMetre("-ux"), (TMetre{TSyllableWeight::Long, TSyllableWeight::Short, TSyllableWeight::Either}));
}

TEST(Metre, AnythingElseIsRefusedWithThePattern)
{
    // Case matters, so U and X are refused, as are spaces anywhere, other characters and the empty
    // pattern.
    for (const std::string pattern : {"", "-uU", "X", "-u ", " -u", "- u", "dactyl", "-u0", "\xFA", "-\n"}) {
        try {
            ParseMetre(pattern);
            ADD_FAILURE() << "accepted \"" << pattern << "\"";
        } catch (const EMetreError &error) {
            EXPECT_EQ(std::string(error.what()),
                      "needs a pattern of - (long or stressed), u (short or unstressed) and x (either), such as -uu "
                      "for a dactyl, not \""
                          + pattern + "\"");
        }
    }
}

TEST(Metre, SyllablesFitThePatternPlaceByPlace)
{
    struct TRow {
        const char *pattern, *syllables;
        bool fits;
    };
    // A fit needs equal lengths. A word's x fits any place, but its - or u fits only the same mark
    // or the pattern's x.
    const TRow rows[] = {
        {"-uu", "-uu", true}, {"-uu", "-ux", true}, // the word's either fits a short place
        {"xuu", "-uu", true}, {"xuu", "uuu", true}, // the pattern's either takes both
        {"-", "x", true},     {"u", "x", true},     {"-uu", "u-u", false},
        {"u", "-", false},    {"-", "u", false},    {"-uu", "-u", false}, // too few syllables
        {"-u", "-uu", false},                                             // too many
        {"x", "xx", false},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(MetreFits(ParseMetre(row.pattern), ParseMetre(row.syllables)), row.fits)
            << row.pattern << " / " << row.syllables;
}

} // namespace
