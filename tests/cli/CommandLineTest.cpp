/*
 * Tests ParseCommandLine directly: the defaults with only a query, every option set at once, and
 * inputs it must refuse with EUsageError.
 */
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

using namespace zengero::cli;

namespace {

TEST(CommandLineTest, DefaultsAreTheWindows)
{
    const TCommandLine line = ParseCommandLine({"alma"});
    EXPECT_EQ(line.Dictionary, 1);
    EXPECT_FALSE(line.WordList);
    EXPECT_EQ(line.Settings.SuffixLetters, 3);
    EXPECT_EQ(line.Settings.MatchPercent, 10);
    EXPECT_EQ(line.Settings.MinLength, 3);
    EXPECT_EQ(line.Settings.MaxLength, 50);
    EXPECT_FALSE(line.Raw);
    EXPECT_EQ(line.Query, "alma");
}

TEST(CommandLineTest, EveryOption)
{
    // Numbers reach both ends of the 32-bit range and may carry one plus sign. "--" ends the
    // options, so "--szó" is taken as the query.
    const TCommandLine line =
        ParseCommandLine({"--dictionary", "angol", "--suffix", "-2147483648", "--percent", "+90", "--min-length", "0",
                          "--max-length", "2147483647", "--raw", "--", "--szó"});
    // "angol" selects dictionary 2, against the default 1.
    EXPECT_EQ(line.Dictionary, 2);
    EXPECT_EQ(line.Settings.SuffixLetters, INT32_MIN);
    EXPECT_EQ(line.Settings.MatchPercent, 90);
    EXPECT_EQ(line.Settings.MinLength, 0);
    EXPECT_EQ(line.Settings.MaxLength, INT32_MAX);
    EXPECT_TRUE(line.Raw);
    EXPECT_EQ(line.Query, "--szó");
    EXPECT_EQ(ParseCommandLine({"--word-list", "/tmp/x", "a b"}).WordList, "/tmp/x");
    // A lone "-" is a query, not an option.
    EXPECT_EQ(ParseCommandLine({"-"}).Query, "-");
    EXPECT_TRUE(ParseCommandLine({"--help"}).Help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).Version);
}

TEST(CommandLineTest, UsageErrors)
{
    // Refused: no query, two queries, an option without a value, a number past 32 bits, a decimal,
    // an empty, hex or sign-only value, a doubled or mixed sign, an unknown dictionary name and an
    // unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"a", "b"},
        {"--suffix"},
        {"--suffix", "2147483648", "a"},
        {"--percent", "1.5", "a"},
        {"--percent", "", "a"},
        {"--percent", "0x10", "a"},
        {"--min-length", "+", "a"},
        {"--suffix", "+-3", "a"},
        {"--suffix", "++3", "a"},
        {"--dictionary", "nemet", "a"},
        {"--frobnicate", "a"},
    };
    for (const auto &arguments : bad)
        EXPECT_THROW(ParseCommandLine(arguments), EUsageError) << testing::PrintToString(arguments);
}

} // namespace
