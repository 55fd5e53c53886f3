#include "os/Exceptions.h"
#include "rhyme/AssonanceRule.h"
#include "rhyme/FittingRule.h"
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

// The fit is asked of the other rule's hits only, and decides alone among
// them; English words go by their pronunciation whatever their capitals, a
// phrase word by word, and a word without one fits nothing.
TEST(RhymeRulesTest, AFittingRuleKeepsTheHitsThatFit)
{
    auto pronunciations = std::make_shared<const sound::TPronunciations>(
        sound::TPronunciations::FromBytes("zengero-kiejtes 1\nabove\tC0aC1t\nglove\tfjC1t\nmake\tkI1i\nself\tpG1jf\n"));
    const TRuleMaker everyWord = [](std::string_view, const TSearchSettings &) {
        struct TEveryWord final : TRhymeRule {
            bool IsHit(std::string_view word) const override
            {
                return word
                       != "v\xe9"
                          "delem";
            }
        };
        return std::make_unique<TEveryWord>();
    };
    const auto hits = [&](const rhyme::TFit &fit, std::vector<std::string_view> words) {
        const auto rule = rhyme::FittingRule(everyWord, fit)("x", {});
        std::erase_if(words, [&](std::string_view word) { return !rule->IsHit(word); });
        return words;
    };
    using Words = std::vector<std::string_view>;
    const rhyme::TFit iamb = rhyme::EnglishFit(pronunciations, std::nullopt, sound::ParseMetre("u-"));
    EXPECT_EQ(hits(iamb, {"above", "Above", "glove", "make glove", "self-love", "shove", "unknown glove"}),
              (Words{"above", "Above", "make glove"}));
    const rhyme::TFit two = rhyme::EnglishFit(pronunciations, sound::ParseSyllableRange("2"), std::nullopt);
    EXPECT_EQ(hits(two, {"above", "glove", "make glove", "glove shove"}), (Words{"above", "make glove"}));
    // Hungarian by the spelling, in the lists' code page: kérelem is a
    // dactyl, szerelem is not; védelem is no rhyme.
    const rhyme::TFit dactyl = rhyme::HungarianFit(sound::ParseSyllableRange("3"), sound::ParseMetre("-uu"));
    EXPECT_EQ(hits(dactyl, {"k\xe9relem", "szerelem", "kert",
                            "v\xe9"
                            "delem"}),
              (Words{"k\xe9relem"}));
}

} // namespace
