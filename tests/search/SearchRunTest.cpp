#include "tests/support/FakeSearchWindow.h"
#include "tests/support/MemorySource.h"
#include "tests/support/TempDirectory.h"
#include "search/SearchRun.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>

using namespace zengero;
using testing_support::TFakeSearchWindow;
using testing_support::TMemorySource;

namespace {

// An opener that serves `content` whichever dictionary is asked for, and
// remembers which one that was.
struct TFixtureOpener {
    std::string content;
    std::size_t failAfter = std::string::npos;
    std::string *opened = nullptr;
    // Small by default, so that lines cross the buffer's ends.
    std::size_t chunk = 3;
    std::size_t bufferSize = 4;

    TWordListReader operator()(const TDictionaryInfo &dictionary) const
    {
        if (opened)
            *opened = dictionary.FileName;
        return TWordListReader(std::make_unique<TMemorySource>(content, chunk, failAfter), bufferSize);
    }
};

std::string Lines(std::size_t count, const std::string &word)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += word + "\r\n";
    return out;
}

TEST(SearchRunTest, HitsInFileOrderWithDuplicatesAndCaption)
{
    TFakeSearchWindow window;
    window.query = "alma";
    window.hits = {"left over from the last search"};
    std::string opened;
    RunSearch(window,
              TFixtureOpener{"palma\r\nkorte\r\nhalma\r\npalma\r\nalma\r\nnap\r\n", std::string::npos, &opened});
    EXPECT_EQ(window.hits, (std::vector<std::string>{"palma", "halma", "palma", "alma"}));
    EXPECT_EQ(window.caption, "Találatok: 4 db");
    EXPECT_EQ(opened, "magyarag.dat");

    // The same search again gives the same list, not the list twice.
    RunSearch(window, TFixtureOpener{"palma\r\nkorte\r\nhalma\r\npalma\r\nalma\r\nnap\r\n"});
    EXPECT_EQ(window.hits.size(), 4u);
}

// The window admits MinLength+1 to MaxLength+1 bytes, also where the line
// filter decides from the buffer without reading the word.
TEST(SearchRunTest, LengthWindowEdgesHoldInSmallAndLargeBuffers)
{
    const std::string list = Lines(1, std::string(3, 'a')) + Lines(1, std::string(4, 'a'))
                             + Lines(1, std::string(51, 'a')) + Lines(1, std::string(52, 'a'));
    for (const std::size_t bufferSize : {4u, 64u * 1024u}) {
        TFakeSearchWindow window;
        window.query = "aaaa";
        TFixtureOpener opener{list};
        opener.chunk = bufferSize;
        opener.bufferSize = bufferSize;
        RunSearch(window, opener);
        EXPECT_EQ(window.hits, (std::vector<std::string>{std::string(4, 'a'), std::string(51, 'a')})) << bufferSize;
    }
}

TEST(SearchRunTest, CheckedRadioButtonChoosesTheDictionary)
{
    const char *expected[] = {"magyar.dat", "magyarag.dat", "angol.dat"};
    for (int i = 0; i < 3; ++i) {
        TFakeSearchWindow window;
        window.dictionary = i;
        std::string opened;
        RunSearch(window, TFixtureOpener{"", std::string::npos, &opened});
        EXPECT_EQ(opened, expected[i]);
    }
}

TEST(SearchRunTest, ProgressValuesRoundHalvesToEven)
{
    const std::pair<std::int64_t, std::int64_t> cases[] = {{168, 0}, {169, 1},     {504, 2},    {840, 2},
                                                           {841, 3}, {33600, 100}, {50000, 149}};
    for (const auto &[lines, progress] : cases)
        EXPECT_EQ(ProgressValue(lines, 33600), progress) << lines << " lines";
}

TEST(SearchRunTest, GaugeFollowsEveryLine)
{
    // magyar.dat counts 33600 lines as 100 percent. Every change of the
    // rounded value reaches the gauge, in order, and the last line's value
    // stays; also when a large buffer lets the search pass many lines at once.
    for (const std::size_t bufferSize : {4u, 64u * 1024u}) {
        for (const std::size_t lines : {1u, 168u, 169u, 504u, 840u, 841u, 16800u, 33600u, 40000u}) {
            TFakeSearchWindow window;
            window.dictionary = 0;
            window.gauge = 57; // the previous search's last value
            RunSearch(window, TFixtureOpener{Lines(lines, "x"), std::string::npos, nullptr, 1 << 20, bufferSize});
            const auto expectedLast = std::min<std::int64_t>(ProgressValue(lines, 33600), 100);
            ASSERT_FALSE(window.gaugeShown.empty());
            EXPECT_EQ(window.gaugeShown.front(), 0) << "the first line sets the gauge to 0";
            EXPECT_EQ(window.gauge, expectedLast) << lines << " lines";
            std::vector<std::int32_t> expected{0};
            for (std::int32_t p = 1; p <= expectedLast; ++p)
                expected.push_back(p);
            EXPECT_EQ(window.gaugeShown, expected) << lines << " lines";
        }
    }
}

TEST(SearchRunTest, LinesPassedUpToTheEndEndTheSearch)
{
    // The last 10 lines cannot be hits and are passed together, up to the
    // end: no empty word is read after them, and the gauge counts 160 lines.
    for (const char *lineEnd : {"\r\n", "\n"}) {
        std::string list = Lines(150, "alma");
        for (int i = 0; i < 10; ++i)
            list += std::string("hosszabb") + lineEnd;
        for (const std::size_t bufferSize : {64u, 64u * 1024u}) {
            SCOPED_TRACE(testing::Message() << "buffer " << bufferSize << ", line end of " << std::strlen(lineEnd));
            TFakeSearchWindow window;
            window.dictionary = 0;
            window.gauge = 57; // the previous search's last value
            window.query = "alma";
            window.settings = {0, 0, -1, 3}; // the empty word would be a hit
            RunSearch(window, TFixtureOpener{list, std::string::npos, nullptr, 1 << 20, bufferSize});
            EXPECT_EQ(window.hits.size(), 150u);
            EXPECT_EQ(window.caption, "Találatok: 150 db");
            EXPECT_EQ(window.gauge, ProgressValue(160, 33600));
            EXPECT_EQ(window.gaugeShown, std::vector<std::int32_t>{0});
        }
    }
}

TEST(SearchRunTest, EmptyFileMakesOnePass)
{
    TFakeSearchWindow window;
    window.query = "a";
    window.settings = {0, 0, -1, 50}; // lets even the empty word through
    window.gauge = 40;
    RunSearch(window, TFixtureOpener{""});
    EXPECT_EQ(window.hits, std::vector<std::string>{""});
    EXPECT_EQ(window.gauge, 0);

    TFakeSearchWindow defaults;
    defaults.query = "alma";
    RunSearch(defaults, TFixtureOpener{""});
    EXPECT_TRUE(defaults.hits.empty());
    EXPECT_EQ(defaults.caption, "Találatok: 0 db");
}

TEST(SearchRunTest, FailedOpenEmptiesListButKeepsGaugeAndCaption)
{
    TFakeSearchWindow window;
    window.hits = {"old"};
    window.gauge = 73;
    window.caption = "Találatok: 9 db";
    EXPECT_THROW(RunSearch(window, [](const TDictionaryInfo &) -> TWordListReader { throw EInOutError(2); }),
                 EInOutError);
    EXPECT_TRUE(window.hits.empty());
    EXPECT_EQ(window.gauge, 73);
    EXPECT_EQ(window.caption, "Találatok: 9 db");
}

TEST(SearchRunTest, ReadFailureKeepsHitsFoundBeforeIt)
{
    TFakeSearchWindow window;
    window.query = "alma";
    window.caption = "Találatok: 9 db";
    const std::string content = "palma\r\nhalma\r\nxalma\r\nzalma\r\n";
    EXPECT_THROW(RunSearch(window, TFixtureOpener{content, 16}), EInOutError);
    EXPECT_EQ(window.hits, (std::vector<std::string>{"palma", "halma"}));
    EXPECT_EQ(window.caption, "Találatok: 9 db");
}

TEST(SearchRunTest, CaptionHasNoThousandsGrouping)
{
    EXPECT_EQ(HitCountCaption(0), "Találatok: 0 db");
    EXPECT_EQ(HitCountCaption(1500), "Találatok: 1500 db");
}

} // namespace

// A window that runs `onProgress` when the gauge first reaches `at`.
class TProgressTriggerWindow final : public TSearchWindow {
public:
    std::vector<std::string> hits;
    std::string caption;
    std::int32_t at = 0;
    std::function<void()> onProgress;

    void ClearHits() override { hits.clear(); }
    void AppendHit(std::string_view word) override { hits.emplace_back(word); }
    std::string Query() const override { return "alma"; }
    TSearchSettings Settings() const override { return {}; }
    int CheckedDictionary() const override { return 0; }
    void SetProgress(std::int32_t progress) override
    {
        if (progress >= at && onProgress)
            std::exchange(onProgress, nullptr)();
    }
    void SetHitCountCaption(const std::string &text) override { caption = text; }
};

// A list cut short while it is searched: to nothing, behind the place being
// read, or ahead of it inside a line. The search ends without a failure,
// and its hits are the list's first lines in order: those read before the
// cut, and ahead of it every whole line the file still holds.
TEST(SearchRunTest, ListThatShrinksWhileSearchedGivesItsFirstLines)
{
#ifdef _WIN32
    GTEST_SKIP() << "the reader holds a list against writers while it reads it";
#else
    constexpr std::size_t kLines = 200000;
    constexpr std::size_t kLineBytes = 13; // "w000000alma\r\n"
    std::string content;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < kLines; ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "w%06zualma", i);
        words.emplace_back(word);
        content += words.back() + "\r\n";
    }
    const testing_support::TTempDirectory folder;
    const auto path = folder.Write("list.dat", content);
    // The gauge reaches 5 % of magyar.dat's nominal count (33,600) after
    // some 1,513 lines, 20 KB: inside the reader's first buffer.
    const std::size_t linesAtCut = 1500;
    const std::size_t buffered = 64 * 1024 / kLineBytes + 1;
    struct TCut {
        std::uintmax_t size;
        std::size_t fewest, most; // hits
    };
    const std::size_t aheadLines = 600000 / kLineBytes;
    const TCut cuts[] = {
        {0, linesAtCut, linesAtCut + buffered},
        {100, linesAtCut, linesAtCut + buffered},
        {aheadLines * kLineBytes + 5, aheadLines, aheadLines},
    };
    for (const TCut &cut : cuts) {
        folder.Write("list.dat", content);
        TProgressTriggerWindow window;
        window.at = 5;
        window.onProgress = [&] { std::filesystem::resize_file(path, cut.size); };
        RunSearch(window, [&](const TDictionaryInfo &) { return OpenWordList(path.string()); });
        EXPECT_FALSE(window.onProgress) << "the cut was made";
        EXPECT_GE(window.hits.size(), cut.fewest) << "cut to " << cut.size;
        EXPECT_LE(window.hits.size(), cut.most) << "cut to " << cut.size;
        const std::size_t compared = std::min(window.hits.size(), words.size());
        EXPECT_TRUE(std::equal(window.hits.begin(), window.hits.begin() + compared, words.begin()))
            << "cut to " << cut.size;
        EXPECT_EQ(window.caption, HitCountCaption(static_cast<std::int64_t>(window.hits.size())));
    }
#endif
}
