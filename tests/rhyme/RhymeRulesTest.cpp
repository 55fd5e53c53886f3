#include "os/Exceptions.h"
#include "rhyme/AssonanceRule.h"
#include "rhyme/SoundRule.h"
#include "search/LetterRule.h"
#include "search/Search.h"
#include "tests/support/MemorySource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zengero;

namespace {

// Keeps every report of a search.
struct TRecordingSink final : TSearchSink {
    std::vector<std::string> hits;
    std::vector<std::int32_t> progress;
    std::int64_t finished = -1;
    bool failed = false;

    void Hit(std::string_view word) override { hits.emplace_back(word); }
    void Progress(std::int32_t percent) override { progress.push_back(percent); }
    void Finish(std::int64_t hitCount) override { finished = hitCount; }
    void Fail() noexcept override { failed = true; }
};

struct TRuleRow {
    const char *name;
    TRuleMaker rule;
};

std::vector<TRuleRow> Rules()
{
    auto pronunciations = std::make_shared<const sound::TPronunciations>(
        sound::TPronunciations::FromBytes("zengero-kiejtes 1\nglove\tfjC1t\nlove\tjC1t\n"));
    return {
        {"letters", MakeLetterRule},
        {"assonance",
         [](std::string_view query, const TSearchSettings &settings) {
             return std::make_unique<rhyme::TAssonanceRule>(query, settings, 1);
         }},
        {"sound",
         [pronunciations](std::string_view query, const TSearchSettings &settings) {
             return rhyme::MakeSoundRule(query, settings, pronunciations);
         }},
    };
}

// "glove" and 199 lines that rhyme with "love" by no rule: each rule finds
// glove, and 100 lines count as 100 percent.
std::string List()
{
    std::string list = "glove\r\n";
    for (int i = 0; i < 199; ++i)
        list += "zzzz\r\n";
    return list;
}

// Every rule is read by the same loop: the gauge follows each line, and a
// read failure ends the search the same way, keeping the hits found.
TEST(RhymeRulesTest, EveryRuleMovesTheGaugeAndReportsAFailureAlike)
{
    std::vector<std::int32_t> everyPercent;
    for (std::int32_t p = 1; p <= 200; ++p)
        everyPercent.push_back(p);
    for (const TRuleRow &row : Rules()) {
        SCOPED_TRACE(row.name);
        const TSearchRequest request{"love", {}, 100, row.rule};
        {
            TRecordingSink sink;
            TWordListReader reader(std::make_unique<testing_support::TMemorySource>(List(), 7));
            Search(request, reader, sink);
            EXPECT_EQ(sink.hits, std::vector<std::string>{"glove"});
            EXPECT_EQ(sink.progress, everyPercent);
            EXPECT_EQ(sink.finished, 1);
            EXPECT_FALSE(sink.failed);
        }
        {
            TRecordingSink sink;
            TWordListReader reader(std::make_unique<testing_support::TMemorySource>(List(), 7, 100));
            EXPECT_THROW(Search(request, reader, sink), EInOutError);
            EXPECT_EQ(sink.hits, std::vector<std::string>{"glove"});
            EXPECT_FALSE(sink.progress.empty());
            EXPECT_EQ(sink.finished, -1);
            EXPECT_TRUE(sink.failed);
        }
    }
}

} // namespace
