#include "search/ControlBytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace zengero;

namespace {

// Both faster passes (the vector pass, where this processor has one, and
// the word pass) against the plain one.
void ExpectSameMasks(const std::string &block, const std::string &what)
{
    const TControlBytes expected = FindControlBytesOneByOne(block.data());
    for (const auto find : {FindControlBytes, FindControlBytesInWords}) {
        const TControlBytes found = find(block.data());
        EXPECT_EQ(found.LineFeeds, expected.LineFeeds) << what;
        EXPECT_EQ(found.CarriageReturns, expected.CarriageReturns) << what;
        EXPECT_EQ(found.CtrlZs, expected.CtrlZs) << what;
    }
}

TEST(ControlBytesTest, EveryByteValueAtEveryPosition)
{
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < kControlBlock; ++at) {
            std::string block(kControlBlock, 'a');
            block[at] = static_cast<char>(value);
            ExpectSameMasks(block, "byte " + std::to_string(value) + " at " + std::to_string(at));
        }
    }
    // The masks mean what they say, not only that both passes agree.
    std::string block(kControlBlock, '\xE1');
    block[0] = '\n';
    block[31] = '\r';
    block[32] = '\n';
    block[63] = '\x1A';
    const TControlBytes found = FindControlBytesOneByOne(block.data());
    EXPECT_EQ(found.LineFeeds, (std::uint64_t{1} << 32) | 1);
    EXPECT_EQ(found.CarriageReturns, std::uint64_t{1} << 31);
    EXPECT_EQ(found.CtrlZs, std::uint64_t{1} << 63);
}

TEST(ControlBytesTest, RandomBlocksRichInControlBytes)
{
    std::mt19937 random(26);
    const char kBytes[] = {'\n', '\r', '\x1A', '\x1B', '\0', 'a', '\x8A', '\xFF', '\x0B'};
    for (int i = 0; i < 20000; ++i) {
        std::string block(kControlBlock, ' ');
        for (char &c : block)
            c = kBytes[random() % std::size(kBytes)];
        ExpectSameMasks(block, "random block " + std::to_string(i));
    }
}

} // namespace
