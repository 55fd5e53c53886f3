// Thousands of seeded random word lists, read and searched by the engine and
// by plain models of the reading and matching rules; both must agree.

#include "search/SearchRun.h"
#include "tests/search/RandomWordList.h"
#include "tests/support/FakeSearchWindow.h"
#include "tests/support/MatchingModel.h"
#include "tests/support/MemorySource.h"
#include "tests/support/ReadAllWords.h"
#include "tests/support/ReadLikeASearch.h"
#include "tests/support/ReadingModel.h"
#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>

using namespace zengero;
using namespace zengero::testing_support;

namespace {

constexpr int kFiles = 3000;

// A reader over `content` with a random delivery chunk and buffer size, so
// that line ends, CR LF pairs and Ctrl-Z fall on every kind of boundary.
TWordListReader RandomReader(const std::string &content, std::mt19937 &random)
{
    static const std::size_t kSizes[] = {1, 2, 3, 5, 8, 15, 16, 17, 64, 4096, 65536, 1 << 20};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kSizes) - 1);
    const std::size_t chunk = kSizes[pick(random)];
    const std::size_t bufferSize = kSizes[pick(random)];
    return TWordListReader(std::make_unique<TMemorySource>(content, chunk), bufferSize);
}

std::string Shown(const std::string &bytes)
{
    return testing::PrintToString(bytes.substr(0, 60));
}

// A filter of the kind a search passes lines with, over the letters of
// the random lists.
TLineFilter RandomFilter(std::mt19937 &random)
{
    static const std::string kEndings[] = {"", "a", "ma", "lma", "\xE1", " \t"};
    const std::size_t minLength = random() % 6;
    const std::size_t maxLength = random() % 4 ? minLength + random() % 20 : random() % 3;
    return TLineFilter(minLength, maxLength, kEndings[random() % std::size(kEndings)]);
}

TEST(RandomizedReadingTest, ReaderAgreesWithTheModel)
{
    std::mt19937 random(20240601);
    for (int file = 0; file < kFiles; ++file) {
        const std::string content = RandomWordList(random);
        const std::vector<std::string> model = ModelWords(content);
        TWordListReader reader = RandomReader(content, random);
        std::vector<std::string> words;
        const std::string disagreement = ReadLikeASearch(reader, RandomFilter(random), model, random, words);
        ASSERT_EQ(words, model) << disagreement << ", file " << file << " starting " << Shown(content);
        ASSERT_EQ(disagreement, "") << "file " << file << " starting " << Shown(content);
    }
}

TEST(RandomizedReadingTest, ControlBytesOnEveryVectorBoundaryAgreeWithTheModel)
{
    // Each byte that steers reading, alone and in pairs, at every offset of
    // three 64-byte blocks (and so at both ends of every 16-byte vector),
    // behind plain lines and in front of more. Buffers of one, one and a
    // quarter, two and many blocks move the same bytes onto buffer ends too.
    const std::string kMarks[] = {"\n", "\r\n", "\r", "\x1A", "\r\x1A", "\n\x1A", "\r\r\n", "\n\n", "\n\r\n"};
    std::string lines;
    while (lines.size() < 3 * 64)
        lines += "palma\r\nnap\nalma\r\n";
    const std::string after = "korte\r\nalma\nhalma\r\n" + lines;
    std::mt19937 random(64);
    for (std::size_t offset = 0; offset <= 3 * 64; ++offset) {
        for (const std::string &mark : kMarks) {
            const std::string content = lines.substr(0, offset) + mark + after;
            const std::vector<std::string> model = ModelWords(content);
            for (const std::size_t bufferSize : {64u, 80u, 128u, 65536u}) {
                TWordListReader reader(std::make_unique<TMemorySource>(content), bufferSize);
                std::vector<std::string> words;
                const std::string disagreement = ReadLikeASearch(reader, RandomFilter(random), model, random, words);
                const auto where = [&] {
                    return "offset " + std::to_string(offset) + " mark " + Shown(mark) + " buffer "
                           + std::to_string(bufferSize);
                };
                ASSERT_EQ(words, model) << disagreement << ", " << where();
                ASSERT_EQ(disagreement, "") << where();
            }
        }
    }
}

TEST(RandomizedReadingTest, FilesOnDiskReadLikeMemory)
{
    // The operating system's read path, with its own chunking, on a sample.
    std::mt19937 random(1250);
    TTempDirectory dir;
    for (int file = 0; file < 100; ++file) {
        const std::string content = RandomWordList(random);
        const auto words = ReadAllWords(OpenWordList(dir.Write("lista.dat", content).string()));
        ASSERT_EQ(words, ModelWords(content)) << "file " << file << " starting " << Shown(content);
    }
}

std::int32_t RandomSetting(std::mt19937 &random, int low, int high)
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    switch (random() % 10) {
    case 0: return kMin;
    case 1: return kMax;
    default: return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    }
}

// Mostly the end of a word from the list, so that there are hits to find;
// sometimes random bytes or nothing at all.
std::string RandomQuery(const std::vector<std::string> &words, std::mt19937 &random)
{
    const std::string &word = words[random() % words.size()];
    switch (random() % 6) {
    case 0: return "";
    case 1: return std::string(1 + random() % 4, static_cast<char>(random()));
    default: return word.substr(word.size() - std::min<std::size_t>(word.size(), random() % 8));
    }
}

TEST(RandomizedReadingTest, SearchAgreesWithTheModel)
{
    std::mt19937 random(7);
    for (int file = 0; file < kFiles; ++file) {
        const std::string content = RandomWordList(random);
        const std::vector<std::string> words = ModelWords(content);

        TFakeSearchWindow window;
        window.query = RandomQuery(words, random);
        window.settings = {RandomSetting(random, -2, 6), RandomSetting(random, -10, 150), RandomSetting(random, -3, 12),
                           RandomSetting(random, -3, 60)};
        std::vector<std::string> expected;
        for (const std::string &word : words) {
            if (ModelMatches(word, window.query, window.settings))
                expected.push_back(word);
        }

        RunSearch(window, [&](const TDictionaryInfo &) { return RandomReader(content, random); });
        const auto &s = window.settings;
        ASSERT_EQ(window.hits, expected) << "file " << file << " query " << Shown(window.query) << " settings "
                                         << s.SuffixLetters << ' ' << s.MatchPercent << ' ' << s.MinLength << ' '
                                         << s.MaxLength;
        ASSERT_EQ(window.caption, HitCountCaption(static_cast<std::int64_t>(expected.size())));
    }
}

} // namespace
