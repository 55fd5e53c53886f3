#include "tests/support/MemorySource.h"
#include "search/WordListReader.h"
#include "tests/support/ReadAllWords.h"

#include <gtest/gtest.h>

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

const TFileCase kFileCases[] = {
    {"", {""}},
    {"ab\r\ncd\r\n", {"ab", "cd"}},
    {"ab\ncd\n", {"ab", "cd"}},
    {"ab\r\ncd", {"ab", "cd"}},
    {"ab\r\n\r\ncd\r\n\r\n", {"ab", "", "cd", ""}},
    {"\r\n", {""}},
    {"a\rb\r\ncd\r\n", {"ab", "cd"}},
    {"ab\rcd\ref\r", {"abcdef"}},
    {"ab\r\ncd\r\n\x1A", {"ab", "cd"}},
    {"ab\r\n\x1A" "cd\r\n", {"ab"}},
    {"ab\r\ncd\x1A" "ef\r\ngh\r\n", {"ab", "cd"}},
    {"\x1A" "ab\r\n", {""}},
    {kLong + "\r\n", {kLong}},
    // Blanks and tabs stay; bytes from 128 up are part of the word.
    {" a b\t\r\n\xE9\xF5\xFB\x81\r\n", {" a b\t", "\xE9\xF5\xFB\x81"}},
    // NUL is an ordinary byte.
    {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    {std::string(255, 'a') + "\n" + std::string(256, 'b') + "\n" + std::string(5000, 'c'),
     {std::string(255, 'a'), std::string(256, 'b'), std::string(5000, 'c')}},
};

TEST(WordListReaderTest, WordsOfEveryFileShape)
{
    // Every chunking and buffer size must give the same words: lines, CR LF
    // pairs and Ctrl-Z may fall on any boundary.
    for (const TFileCase &c : kFileCases) {
        for (const std::size_t chunk : {1u, 2u, 3u, 7u, 1000000u}) {
            for (const std::size_t bufferSize : {1u, 2u, 5u, 64u * 1024u}) {
                EXPECT_EQ(WordsOf(c.content, chunk, bufferSize), c.words)
                    << "content \"" << c.content.substr(0, 40) << "\" chunk " << chunk
                    << " buffer " << bufferSize;
            }
        }
    }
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
        reader.ReadWord();  // "palma" is only half read when the source fails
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
