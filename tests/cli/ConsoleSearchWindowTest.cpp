/*
 * Checks that TConsoleSearchWindow keeps the hits found before a read error. The word list comes
 * from a TMemorySource, the hits and messages go to temporary files, and ReadAll reads each file
 * back whole for comparison.
 */
#include "cli/ConsoleSearchWindow.h"
#include "os/Exceptions.h"
#include "search/SearchRun.h"
#include "tests/support/MemorySource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace zengero;

namespace {

std::string ReadAll(std::FILE *file)
{
    // The file was written through this same handle, so rewinding is needed to read it from the
    // start.
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, n);
    return text;
}

// A read failure ends the run, but the hits found before it are still
// written: with the write buffer far from full and with it flushed already.
TEST(ConsoleSearchWindowTest, HitsFoundBeforeAReadFailureAreWritten)
{
    for (const std::size_t filler : {std::size_t{0}, std::size_t{100000}}) {
        std::string list = "alma\r\npalma\r\n";
        std::string expected = "alma\npalma\n";
        // Each szalma line ends in alma and is expected as a hit; barack is not.
        for (std::size_t i = 0; i < filler; ++i) {
            list += "szalma\r\n";
            expected += "szalma\n";
        }
        list += "barack\r\n";
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> hits(std::tmpfile(), &std::fclose);
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> messages(std::tmpfile(), &std::fclose);
        ASSERT_TRUE(hits && messages);

        cli::TCommandLine line;
        line.Query = "alma";
        line.Raw = true;
        {
            cli::TConsoleSearchWindow window(line, hits.get(), messages.get());
            const auto failBeforeTheLastLine = [&](const TDictionaryInfo &) {
                // list.size() - 3 points inside the closing barack line, after every expected hit.
                return TWordListReader(std::make_unique<testing_support::TMemorySource>(list, 4096, list.size() - 3));
            };
            EXPECT_THROW(RunSearch(window, failBeforeTheLastLine), EInOutError) << filler;
        }
        EXPECT_EQ(ReadAll(hits.get()), expected) << filler;
        EXPECT_EQ(ReadAll(messages.get()), "") << "no caption after a failure";
    }
}

} // namespace
