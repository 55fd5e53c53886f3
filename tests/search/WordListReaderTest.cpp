#include "tests/support/MemorySource.h"
#include "search/WordListReader.h"
#include "tests/support/ReadAllWords.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

using namespace zengero;
using testing_support::ReadAllWords;
using testing_support::TMemorySource;

namespace {

std::vector<std::string> WordsOf(const std::string &content, std::size_t chunk, std::size_t bufferSize)
{
    return ReadAllWords(TWordListReader(std::make_unique<TMemorySource>(content, chunk), bufferSize));
}

struct TFileCase {
    std::string content;
    std::vector<std::string> words;
};

const std::string kLong(1000, 'x');
// Lines enough to fill the 64-byte blocks after the one they start in.
const std::string kThreeBlocksOfLines = [] {
    std::string lines;
    while (lines.size() < 3 * 64)
        lines += "alma\r\n";
    return lines;
}();

const TFileCase kFileCases[] = {
    {"", {""}},
    {"ab\r\ncd\r\n", {"ab", "cd"}},
    {"ab\ncd\n", {"ab", "cd"}},
    {"ab\r\ncd", {"ab", "cd"}},
    {"ab\r\n\r\ncd\r\n\r\n", {"ab", "", "cd", ""}},
    // With a buffer of one byte, the second LF opens a buffer of its own.
    {"ab\n\ncd\n", {"ab", "", "cd"}},
    {"\r\n", {""}},
    {"a\rb\r\ncd\r\n", {"ab", "cd"}},
    {"ab\rcd\ref\r", {"abcdef"}},
    {"ab\r\ncd\r\n\x1A", {"ab", "cd"}},
    {"ab\r\n\x1A"
     "cd\r\n",
     {"ab"}},
    {"ab\r\ncd\x1A"
     "ef\r\ngh\r\n",
     {"ab", "cd"}},
    {"\x1A"
     "ab\r\n",
     {""}},
    // Nothing after a Ctrl-Z is data, also in the 64-byte blocks after its own.
    {"ab\r\n\x1A" + kThreeBlocksOfLines, {"ab"}},
    {"ab\r\ncd\x1A" + kThreeBlocksOfLines, {"ab", "cd"}},
    {kLong + "\r\n", {kLong}},
    // Blanks and tabs stay; bytes from 128 up are part of the word.
    {" a b\t\r\n\xE9\xF5\xFB\x81\r\n", {" a b\t", "\xE9\xF5\xFB\x81"}},
    // NUL is an ordinary byte.
    {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    {std::string(255, 'a') + "\n" + std::string(256, 'b') + "\n" + std::string(5000, 'c'),
     {std::string(255, 'a'), std::string(256, 'b'), std::string(5000, 'c')}},
};

// The same file behind 70 bytes of plain lines and the start of a word:
// the file's lines then lie in the reader's second 64-byte block, where
// they are found from the block's masks.
TFileCase BehindCleanLines(const TFileCase &c)
{
    TFileCase behind{"", {}};
    while (behind.content.size() < 70) {
        behind.content += "alma\r\npalma\n";
        behind.words.insert(behind.words.end(), {"alma", "palma"});
    }
    behind.content += "elo" + c.content;
    behind.words.push_back("elo" + c.words.front());
    behind.words.insert(behind.words.end(), c.words.begin() + 1, c.words.end());
    return behind;
}

TEST(WordListReaderTest, WordsOfEveryFileShape)
{
    // Every chunking and buffer size must give the same words: lines, CR LF
    // pairs and Ctrl-Z may fall on any boundary.
    for (const TFileCase &row : kFileCases) {
        for (const TFileCase &c : {row, BehindCleanLines(row)}) {
            for (const std::size_t chunk : {1u, 2u, 3u, 7u, 1000000u}) {
                for (const std::size_t bufferSize : {1u, 2u, 5u, 64u * 1024u}) {
                    EXPECT_EQ(WordsOf(c.content, chunk, bufferSize), c.words)
                        << "content \"" << c.content.substr(0, 90) << "\" chunk " << chunk << " buffer " << bufferSize;
                }
            }
        }
    }
}

TEST(WordListReaderTest, SkipLinesPassesOnlyRejectedLinesOfTheBuffer)
{
    const std::string ending = "ma";
    const TLineFilter filter(4, 6, ending); // 4 to 6 bytes ending in "ma"
    struct TSkipCase {
        std::string content;
        std::size_t limit;
        std::size_t skipped;
        std::string next; // what ReadWord gives then
    };
    const TSkipCase cases[] = {
        {"nap\r\nkorte\r\npalma\r\nx\r\n", 100, 2, "palma"}, // stops in front of a possible hit
        {"ma\nhalmaz\nkalapma\nalma\n", 100, 3, "alma"},     // too short, wrong end, too long
        {"nap\nnap\nnap\nnap\n", 2, 2, "nap"},               // the limit
        {"nap\na\rb\nnap\n", 100, 1, "ab"},                  // a lone CR is left to ReadWord
        {"nap\r\nkor", 100, 1, "kor"},                       // a line the buffer holds only in part
        {"nap\nkorte\x1A"
         "alma\n",
         100, 1, "korte"},                                         // the data end at the Ctrl-Z
        {"nap\nkorte\x1A" + kThreeBlocksOfLines, 100, 1, "korte"}, // also before later blocks
        {"", 100, 0, ""},
    };
    for (const TSkipCase &c : cases) {
        TWordListReader reader(std::make_unique<TMemorySource>(c.content));
        reader.SetLineFilter(filter);
        EXPECT_EQ(reader.AtEnd(), c.content.empty()); // fills the buffer
        EXPECT_EQ(reader.SkipLines(c.limit), c.skipped) << c.content;
        EXPECT_EQ(reader.ReadWord(), c.next) << c.content;
    }
}

TEST(WordListReaderTest, FilterComesBeforeTheFirstRead)
{
    const std::string ending = "ma";
    const TLineFilter filter(4, 6, ending);
    TWordListReader asked(std::make_unique<TMemorySource>("nap\r\nalma\r\n"));
    EXPECT_FALSE(asked.AtEnd()); // reads the first buffer
    EXPECT_THROW(asked.SetLineFilter(filter), std::logic_error);
    // The refused filter changed nothing: every line is still read.
    EXPECT_EQ(asked.SkipLines(100), 0u);
    EXPECT_EQ(asked.ReadWord(), "nap");

    TWordListReader read(std::make_unique<TMemorySource>("nap\r\nalma\r\n"));
    EXPECT_EQ(read.ReadWord(), "nap");
    EXPECT_THROW(read.SetLineFilter(filter), std::logic_error);
}

TEST(WordListReaderTest, AtEndDoesNotMoveTheReadPosition)
{
    TWordListReader reader(std::make_unique<TMemorySource>("ab\ncd\n", 1), 1);
    EXPECT_EQ(reader.ReadWord(), "ab");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadWord(), "cd");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.AtEnd());
    // Past the end there is nothing but empty words.
    EXPECT_EQ(reader.ReadWord(), "");
}

TEST(WordListReaderTest, ReadFailureKeepsEarlierWordsAndDropsTheBrokenOne)
{
    TWordListReader reader(std::make_unique<TMemorySource>("alma\npalma\nhalma\n", 4, 8));
    EXPECT_EQ(reader.ReadWord(), "alma");
    EXPECT_FALSE(reader.AtEnd());
    try {
        reader.ReadWord(); // "palma" is only half read when the source fails
        FAIL() << "the read failure was swallowed";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), 5);
        EXPECT_STREQ(error.what(), "File access denied");
    }
}

TEST(WordListReaderTest, VeryLongLineComesBackWhole)
{
    // A 20 MB line read through a 64 KiB buffer comes back whole.
    const std::string line(20 * 1024 * 1024, 'q');
    const auto words = WordsOf(line + "\r\nend", 1 << 20, TWordListReader::kDefaultBufferSize);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].size(), line.size());
    EXPECT_EQ(words[1], "end");
}

} // namespace
