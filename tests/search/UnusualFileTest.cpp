// Word lists that are not ordinary files or change under the reader: each
// is read to a defined end and nothing hangs.

#include "tests/support/ReadingModel.h"
#include "search/WordListReader.h"
#include "tests/support/ReadAllWords.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

TEST(UnusualFileTest, FifoIsReadUntilItsWriterCloses)
{
    TTempDirectory dir;
    const auto fifo = dir.Path() / "cso.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opened for both directions so that the open neither blocks nor lets
    // the reader see an end before the writer has started.
    const int writeEnd = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writeEnd, 0);
    TWordListReader reader = OpenWordList(fifo.string());
    // The pieces split a line and a CR LF pair and arrive with pauses.
    std::thread writer([writeEnd] {
        for (const std::string piece : {"alma\r\npal", "ma\r", "\nkorte", "\r\n"}) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (::write(writeEnd, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size()))
                break;
        }
        ::close(writeEnd);
    });
    const auto words = ReadAllWords(std::move(reader));
    writer.join();
    EXPECT_EQ(words, (std::vector<std::string>{"alma", "palma", "korte"}));
}

TEST(UnusualFileTest, FileThatShrinksWhileReadEndsAtItsNewEnd)
{
    std::string content;
    for (int i = 0; content.size() < 4 * TWordListReader::kDefaultBufferSize; ++i)
        content += "szo" + std::to_string(i) + "\r\n";
    for (const std::size_t newSize : {std::size_t{0}, 2 * TWordListReader::kDefaultBufferSize + 7}) {
        TTempDirectory dir;
        const auto path = dir.Write("lista.dat", content);
        TWordListReader reader = OpenWordList(path.string());
        std::vector<std::string> words{reader.ReadWord()};
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(newSize)), 0);
        while (!reader.AtEnd())
            words.push_back(reader.ReadWord());
        // What was buffered before the cut is still read; then the new end.
        const std::size_t readable = std::max(newSize, TWordListReader::kDefaultBufferSize);
        EXPECT_EQ(words, ModelWords(content.substr(0, readable))) << "cut to " << newSize;
    }
}

} // namespace
