#include "search/scan/ControlBytes.h"
#include "search/LineFilter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace zengero;

namespace {

// What one scan of a buffer gives. The stops past the last one written
// keep the filling they start with, the same in every scan.
struct TScan {
    std::size_t Blocks = 0;
    std::size_t Size = 0;
    std::vector<std::uint64_t> Masks; // each block's LFs and lone CRs
    std::vector<std::uint32_t> Stops; // each stop's line, line start and line end
};

TScan Scan(const std::string &content, TEndingBytes ending)
{
    constexpr std::size_t kPadding = 16;
    const std::size_t blocks = (content.size() + kControlBlock - 1) / kControlBlock;
    std::string buffer(kPadding, '\0');
    buffer += content;
    buffer.resize(kPadding + blocks * kControlBlock + kPadding, '\0');
    std::vector<TBlockLineEnds> blockLineEnds(blocks);
    std::vector<TStop> stops(blocks * kControlBlock + 1, TStop{7, 7, 7});
    TScan scan;
    scan.Size = content.size();
    scan.Blocks = FindLineEnds(buffer.data() + kPadding, scan.Size, ending, blockLineEnds.data(), stops.data());
    for (const TBlockLineEnds &block : blockLineEnds)
        scan.Masks.insert(scan.Masks.end(), {block.LineFeeds, block.LoneCRs});
    for (const TStop &stop : stops)
        scan.Stops.insert(scan.Stops.end(), {stop.Line, stop.LineStart, stop.LineEnd});
    return scan;
}

// Lines that end in the endings looked for and in their neighbours, with
// CR LF, lone CRs and now and then a Ctrl-Z.
std::string RandomLines(std::mt19937 &random)
{
    static const char *const kPieces[] = {"alma", "lma", "ma", "a", "m", "\xE1", "x", "\r\n", "\n", "\n", "\r"};
    std::string content;
    const std::size_t pieces = random() % 200;
    for (std::size_t i = 0; i < pieces; ++i)
        content += random() % 300 == 0 ? "\x1A" : kPieces[random() % std::size(kPieces)];
    return content;
}

// Endings of none to three bytes, as the line filter hands them to the scan.
const char *const kEndings[] = {"", "a", "ma", "lma", "\xE1", "x\r"};

class ScanPassTest : public ::testing::TestWithParam<TScanPass> {
protected:
    void SetUp() override
    {
        if (const char *reason = ScanPassUnusableReason(GetParam()))
            GTEST_SKIP() << reason;
    }
    void TearDown() override { ChooseScanPassForTesting(std::nullopt); }

    // The pass under test and the byte-at-a-time one on the same buffer.
    void ExpectSameAsOneByOne(const std::string &content, const char *ending, const std::string &what)
    {
        const TEndingBytes bytes = TLineFilter(0, TLineFilter::kNoLimit, ending).EndingBytes();
        ASSERT_TRUE(ChooseScanPassForTesting(TScanPass::OneByOne));
        const TScan expected = Scan(content, bytes);
        ASSERT_TRUE(ChooseScanPassForTesting(GetParam()));
        const TScan scan = Scan(content, bytes);
        const std::string where = what + ", ending \"" + ending + "\"";
        EXPECT_EQ(scan.Blocks, expected.Blocks) << where;
        EXPECT_EQ(scan.Size, expected.Size) << where;
        EXPECT_EQ(scan.Masks, expected.Masks) << where;
        EXPECT_EQ(scan.Stops, expected.Stops) << where;
    }
};

TEST_P(ScanPassTest, FindsWhatTheByteAtATimeScanFinds)
{
    std::mt19937 random(35);
    for (int i = 0; i < 1500 && !HasFailure(); ++i) {
        const std::string content = RandomLines(random);
        for (const char *ending : kEndings)
            ExpectSameAsOneByOne(content, ending, "random lines " + std::to_string(i));
    }
}

TEST_P(ScanPassTest, FindsWhatTheByteAtATimeScanFindsInNoise)
{
    std::mt19937 random(31);
    const char kBytes[] = {'\n', '\r', '\x1A', '\0', 'a', 'm', 'l', '\xE1', '\xFF', 'x'};
    for (int i = 0; i < 1500 && !HasFailure(); ++i) {
        std::string content(random() % 400, ' ');
        for (char &c : content)
            c = kBytes[random() % std::size(kBytes)];
        for (const char *ending : kEndings)
            ExpectSameAsOneByOne(content, ending, "random bytes " + std::to_string(i));
    }
}

std::string PassName(const ::testing::TestParamInfo<TScanPass> &info)
{
    switch (info.param) {
    case TScanPass::Avx512: return "Avx512";
    case TScanPass::Avx2: return "Avx2";
    case TScanPass::Sse2: return "Sse2";
    case TScanPass::Words: return "Words";
    case TScanPass::OneByOne: return "OneByOne";
    }
    return "Unknown";
}

// Every pass but the byte-at-a-time one, which the others are held to.
INSTANTIATE_TEST_SUITE_P(EveryPass, ScanPassTest,
                         ::testing::Values(TScanPass::Avx512, TScanPass::Avx2, TScanPass::Sse2, TScanPass::Words),
                         PassName);

} // namespace
