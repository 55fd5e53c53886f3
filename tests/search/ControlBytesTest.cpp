#include "search/scan/ControlBytes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace zengero;

namespace {

constexpr std::size_t kBytes = kBytesReadBeforeBlock + kControlBlock + kBytesReadAfterBlock;

// Endings of two bytes, one byte and none.
const TEndingBytes kEndings[] = {{'m', 'a'}, {TEndingBytes::kAny, 'a'}, {}, {'\xE1' & 0xFF, '\r'}};

std::string Describe(TEndingBytes ending)
{
    return " ending " + std::to_string(ending.BeforeLast) + "," + std::to_string(ending.Last);
}

// Every faster pass (the vector ones, where this processor has them, and
// the word pass) against the plain one. `bytes` holds the two bytes the
// passes read before the block, the block and the byte they read after it.
void ExpectSameMasks(const std::string &bytes, const std::string &what)
{
    const char *block = bytes.data() + kBytesReadBeforeBlock;
    for (const TEndingBytes ending : kEndings) {
        const TControlBytes expected = FindControlBytesOneByOne(block, ending);
        EXPECT_EQ(FindControlBytes(block, ending), expected) << what << Describe(ending);
        EXPECT_EQ(FindControlBytesInWords(block, ending), expected) << what << Describe(ending);
        if (Avx2ControlBytesUsable()) {
            EXPECT_EQ(FindControlBytesAvx2(block, ending), expected) << what << Describe(ending);
        }
        if (Avx512ControlBytesUsable()) {
            EXPECT_EQ(FindControlBytesAvx512(block, ending), expected) << what << Describe(ending);
        }
    }
}

TEST(ControlBytesTest, EveryByteValueAtEveryPosition)
{
    for (int value = 0; value < 256; ++value) {
        for (std::size_t at = 0; at < kBytes; ++at) {
            std::string bytes(kBytes, 'a');
            bytes[at] = static_cast<char>(value);
            ExpectSameMasks(bytes, "byte " + std::to_string(value) + " at " + std::to_string(at));
        }
    }
}

TEST(ControlBytesTest, MasksMeanWhatTheySay)
{
    // "ma" before the block, so that its first byte, an LF, follows the
    // ending; "ma" and a CR LF across its middle; a lone CR, a Ctrl-Z, and
    // a CR at its end that the LF after the block pairs with.
    std::string bytes = "ma" + std::string(kControlBlock, '\xE1') + "\n";
    char *block = bytes.data() + kBytesReadBeforeBlock;
    block[0] = '\n';
    block[29] = 'm';
    block[30] = 'a';
    block[31] = '\r';
    block[32] = '\n';
    block[40] = '\r';
    block[50] = '\x1A';
    block[63] = '\r';
    const TControlBytes found = FindControlBytesOneByOne(block, {'m', 'a'});
    EXPECT_EQ(found.LineFeeds, (std::uint64_t{1} << 32) | 1);
    EXPECT_EQ(found.LoneCRs, std::uint64_t{1} << 40);
    EXPECT_EQ(found.CtrlZs, std::uint64_t{1} << 50);
    EXPECT_EQ(found.EndingBreaks, (std::uint64_t{1} << 31) | 1);
    // Without an ending every LF and CR follows it.
    EXPECT_EQ(FindControlBytesOneByOne(block, {}).EndingBreaks,
              (std::uint64_t{1} << 63) | (std::uint64_t{1} << 40) | (std::uint64_t{3} << 31) | 1);
    ExpectSameMasks(bytes, "the block described");
}

TEST(ControlBytesTest, RandomBlocksRichInControlBytes)
{
    std::mt19937 random(26);
    const char kSamples[] = {'\n', '\r', '\x1A', '\x1B', '\0', 'a', 'm', '\x8A', '\xE1', '\xFF', '\x0B'};
    for (int i = 0; i < 20000; ++i) {
        std::string bytes(kBytes, ' ');
        ASSERT_EQ(bytes.size(), kBytesReadBeforeBlock + kControlBlock + kBytesReadAfterBlock);
        for (char &c : bytes)
            c = kSamples[random() % std::size(kSamples)];
        ExpectSameMasks(bytes, "random block " + std::to_string(i));
    }
}

} // namespace
