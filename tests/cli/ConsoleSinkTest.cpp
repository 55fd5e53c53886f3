#include "cli/ConsoleSink.h"
#include "os/Exceptions.h"
#include "rhyme/PoetRhyme.h"
#include "rhyme/StrengthOrderSink.h"
#include "search/Search.h"
#include "tests/support/MemorySource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace zengero;

namespace {

using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

std::string ReadAll(std::FILE *file)
{
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// A reader that fails three bytes before the end of `list`.
TWordListReader FailingBeforeTheLastLine(const std::string &list)
{
    return TWordListReader(std::make_unique<testing_support::TMemorySource>(list, 4096, list.size() - 3));
}

// A read failure ends the search, but the hits found before it are still
// written: with the write buffer far from full and with it flushed already.
TEST(ConsoleSinkTest, HitsFoundBeforeAReadFailureAreWritten)
{
    for (const std::size_t filler : {std::size_t{0}, std::size_t{100000}}) {
        std::string list = "alma\r\npalma\r\n";
        std::string expected = "alma\npalma\n";
        for (std::size_t i = 0; i < filler; ++i) {
            list += "szalma\r\n";
            expected += "szalma\n";
        }
        list += "barack\r\n";
        TFile hits(std::tmpfile(), &std::fclose);
        TFile messages(std::tmpfile(), &std::fclose);
        ASSERT_TRUE(hits && messages);

        cli::TConsoleSink console(true, hits.get(), messages.get());
        TWordListReader reader = FailingBeforeTheLastLine(list);
        EXPECT_THROW(Search({"alma", {}, 33600}, reader, console), EInOutError) << filler;
        EXPECT_EQ(ReadAll(hits.get()), expected) << filler;
        EXPECT_EQ(ReadAll(messages.get()), "") << "no caption after a failure";
    }
}

// Ordered by strength, the hits found before a failure are written too,
// strongest first, and then the search fails as the plain one does.
TEST(ConsoleSinkTest, HitsFoundBeforeAReadFailureAreWrittenInStrengthOrder)
{
    const std::string list = "puma\r\npalma\r\nalma\r\nbarack\r\n";
    rhyme::TRhymeOptions options;
    options.OrderByStrength = true;
    const rhyme::TPoetRhyme rhyme = rhyme::PoetRhyme(options, "alma", "no pronunciations needed");
    ASSERT_TRUE(rhyme.Strength);
    for (const bool fails : {false, true}) {
        TFile hits(std::tmpfile(), &std::fclose);
        TFile messages(std::tmpfile(), &std::fclose);
        ASSERT_TRUE(hits && messages);
        cli::TConsoleSink console(true, hits.get(), messages.get());
        rhyme::TStrengthOrderSink ordered(console, rhyme.Strength, "alma");
        const TSearchRequest request{"alma", {2, 0, 2, 50}, 33600, rhyme.Rule};
        if (fails) {
            TWordListReader reader = FailingBeforeTheLastLine(list);
            EXPECT_THROW(Search(request, reader, ordered), EInOutError);
            EXPECT_EQ(ReadAll(hits.get()), "palma\nalma\npuma\n");
            EXPECT_EQ(ReadAll(messages.get()), "");
        } else {
            TWordListReader reader(std::make_unique<testing_support::TMemorySource>(list));
            Search(request, reader, ordered);
            EXPECT_EQ(ReadAll(hits.get()), "palma\nalma\npuma\n");
            EXPECT_EQ(ReadAll(messages.get()), "Találatok: 3 db\n");
        }
    }
}

} // namespace
