#include "rhyme/Echo.h"
#include "rhyme/StrengthOrderSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zengero;

namespace {

TEST(StrengthOrderTest, AnEchoRepeatsTheWholeQueryAfterAMemberOfItsOwn)
{
    const struct {
        const char *query, *word;
        bool echo;
    } cases[] = {
        {"vir\xe1g", "h\xf3vir\xe1g", true}, // hóvirág: a member before it
        {"vir\xe1g", "vadvir\xe1g", true},   // the member's vowel makes it one
        {"fire", "artillery fire", true},    // a phrase's last word
        {"fire", "ceasefire", true},
        {"love", "self-love", true},
        {"paris", "Old Paris", true}, // whatever the capitals
        {"love", "glove", false},     // a new first consonant rhymes
        {"alma", "palma", false},
        {"love", "love", false}, // the query itself
        {"love", "Love", false},
        {"vir\xe1g", "nadr\xe1g", false}, // ends otherwise
        {"", "love", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rhyme::IsEcho(c.query, c.word), c.echo) << c.query << " / " << c.word;
}

struct TRecordingSink final : TSearchSink {
    std::vector<std::string> hits;
    void Hit(std::string_view word) override { hits.emplace_back(word); }
    void Progress(std::int32_t) override {}
    void Finish(std::int64_t) override {}
    void Fail() noexcept override {}
};

TEST(StrengthOrderTest, TrueRhymesBeforeEchoesAndWordsBeforePhrases)
{
    // Strength by the last word's length here: ceasefire is the strongest,
    // and a phrase as strong as the words of its last word's length.
    TRecordingSink sink;
    rhyme::TStrengthOrderSink ordered(
        sink,
        [](std::string_view word) {
            return sound::TRhymeStrength{false, 0, static_cast<int>(word.size() - word.find_last_of(' ') - 1)};
        },
        "fire");
    for (const char *hit : {"under fire", "by fire", "a wire", "fire", "wire", "war fire", "ceasefire", "dire"})
        ordered.Hit(hit);
    ordered.Finish(8);
    EXPECT_EQ(sink.hits, (std::vector<std::string>{"fire", "wire", "dire", "a wire", "ceasefire", "under fire",
                                                   "by fire", "war fire"}));
}

} // namespace
