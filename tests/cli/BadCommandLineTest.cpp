// The command line at its worst: settings at the ends of the 32-bit range
// and beyond, a huge query. Each gives a clear error or a defined answer.

#include "tests/cli/SearchProgramFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

class BadCommandLineTest : public TSearchProgramFixture {
protected:
    TProcessResult Search(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--raw", "--word-list", list_.string()});
        return Run(arguments);
    }

    TTempDirectory dir_;
    const std::string longWord_ = std::string(60, 'k') + "alma";
    const std::filesystem::path list_ = dir_.Write("lista.dat", "alma\r\npalma\r\n\r\nx\r\n" + longWord_ + "\r\n");
};

TEST_F(BadCommandLineTest, ExtremeSettingsGiveTheirDefinedAnswer)
{
    const std::string lowest = "-2147483648", highest = "2147483647";
    const struct {
        std::vector<std::string> arguments;
        std::string hits;
    } cases[] = {
        // Every test switched off: every line is a hit, the empty one too.
        {{"--suffix", lowest, "--percent", lowest, "--min-length", lowest, "--max-length", highest, "alma"},
         "alma\npalma\n\nx\n" + longWord_ + "\n"},
        {{"--max-length", highest, "alma"}, "alma\npalma\n" + longWord_ + "\n"},
        {{"--suffix", highest, "alma"}, ""},
        {{"--percent", highest, "alma"}, ""},
        {{"--min-length", highest, "--max-length", highest, "alma"}, ""},
        {{"--max-length", lowest, "alma"}, ""},
        {{"--min-length", "40", "--max-length", "3", "alma"}, ""},
    };
    for (const auto &c : cases) {
        const auto result = Search(c.arguments);
        EXPECT_EQ(result.exitCode, 0) << testing::PrintToString(c.arguments);
        EXPECT_EQ(result.out, c.hits) << testing::PrintToString(c.arguments);
    }
}

TEST_F(BadCommandLineTest, NumbersOutsideTheRangeAreRefused)
{
    const std::vector<std::string> cases[] = {
        {"--suffix", "2147483648"}, {"--percent", "-2147483649"}, {"--min-length", ""},
        {"--max-length", "1.5"},    {"--percent", "0x10"},        {"--suffix", "99999999999999999999"},
    };
    for (std::vector<std::string> arguments : cases) {
        const std::string option = arguments.front();
        arguments.push_back("alma");
        const auto result = Search(arguments);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_NE(result.err.find(option), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

TEST_F(BadCommandLineTest, TenThousandByteQuery)
{
    // The ending still decides; the overlap is tiny against so long a query.
    const std::string query = std::string(9996, 'z') + "alma";
    const auto result = Search({"--percent", "0", "--max-length", "100", query});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "alma\npalma\n" + longWord_ + "\n");
    EXPECT_EQ(result.err, "Találatok: 3 db\n");
    EXPECT_EQ(Search({query}).out, "");
}

} // namespace
