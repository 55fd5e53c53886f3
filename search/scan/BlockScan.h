#pragma once

// The loop that finds a buffer's line ends and stops, for the passes of
// ControlBytes. Each file that includes it gets its own copy, built for the
// processor options of that file: everything here has internal linkage and
// calls no function that another file might supply, so that no copy built
// for wider vectors can stand in for the plain one.

#include "search/scan/ControlBytes.h"
#include "search/scan/CountBits.h"

#include <cstddef>
#include <cstdint>

namespace zengero {

// The loop built for AVX2's 32-byte vectors, and for AVX-512's 64-byte ones
// compared into masks, where the build has them.
std::size_t FindLineEndsAvx2(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                             TStop *stops);
std::size_t FindLineEndsAvx512(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                               TStop *stops);

namespace {

// The byte a pass compares with for a wanted ending byte; any will do where
// any byte is wanted, the pass then leaves the comparison out.
inline char ComparedByte(int wanted)
{
    return static_cast<char>(wanted == TEndingBytes::kAny ? 0 : wanted);
}

struct TRareBytes {
    std::uint64_t LoneCRs;
    std::uint64_t CtrlZs;
};

// The lone CRs and Ctrl-Zs of a block, a byte at a time: the vector pass
// only finds out whether it has any, which it seldom has.
[[gnu::noinline]] inline TRareBytes FindRareBytes(const char *block)
{
    TRareBytes found{0, 0};
    for (std::size_t i = 0; i < kControlBlock; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        found.LoneCRs |= block[i] == '\r' && block[i + 1] != '\n' ? bit : 0;
        found.CtrlZs |= block[i] == '\x1A' ? bit : 0;
    }
    return found;
}

// A block's TControlBytes, a vector of TBytes (signed chars) at a time;
// kBits gathers the top bit of each lane. The loads beside each vector find
// the ending and the LFs after CRs; at the block's ends they read the bytes
// around it. kEndingBytes is how many of the ending's last two bytes are
// looked for: without any, every LF and CR follows the ending.
template <class TBytes, std::uint64_t (*kBits)(TBytes), int kEndingBytes> class TVectorPass {
public:
    explicit TVectorPass(TEndingBytes ending) : last_(Broadcast(ending.Last)), beforeLast_(Broadcast(ending.BeforeLast))
    {
    }

    [[gnu::always_inline]] TControlBytes operator()(const char *block) const
    {
        constexpr std::size_t kLanes = sizeof(TBytes);
        TControlBytes found{}; // aggregate: no constructor of another file
        TBytes rare{};
        for (std::size_t i = 0; i < kControlBlock; i += kLanes) {
            const TBytes bytes = Load(block + i);
            const TBytes lf = bytes == '\n';
            const TBytes cr = bytes == '\r';
            rare |= (cr & ~(Load(block + i + 1) == '\n')) | (bytes == '\x1A');
            found.LineFeeds |= kBits(lf) << i;
            if constexpr (kEndingBytes == 0) {
                found.EndingBreaks |= kBits(lf | cr) << i;
            } else if constexpr (kEndingBytes == 1) {
                found.EndingBreaks |= kBits((Load(block + i - 1) == last_) & (lf | cr)) << i;
            } else {
                const TBytes endings = (Load(block + i - 1) == last_) & (Load(block + i - 2) == beforeLast_);
                found.EndingBreaks |= kBits(endings & (lf | cr)) << i;
            }
        }
        if (kBits(rare) != 0) [[unlikely]] {
            const TRareBytes rareBytes = FindRareBytes(block);
            found.LoneCRs = rareBytes.LoneCRs;
            found.CtrlZs = rareBytes.CtrlZs;
        }
        return found;
    }

private:
    [[gnu::always_inline]] static TBytes Load(const char *at)
    {
        TBytes bytes;
        __builtin_memcpy(&bytes, at, sizeof bytes);
        return bytes;
    }
    static TBytes Broadcast(int byte)
    {
        TBytes bytes;
        for (std::size_t i = 0; i < sizeof(TBytes); ++i)
            bytes[i] = static_cast<signed char>(ComparedByte(byte));
        return bytes;
    }

    TBytes last_;
    TBytes beforeLast_;
};

// How many of the ending's last two bytes a pass looks for.
constexpr int EndingBytesLookedFor(TEndingBytes ending)
{
    return ending.Last == TEndingBytes::kAny ? 0 : ending.BeforeLast == TEndingBytes::kAny ? 1 : 2;
}

// Where the line after the last LF before a block starts, looked up only
// for the blocks that have stops: each block is looked at once at most.
class TLineStartFinder {
public:
    explicit TLineStartFinder(const TBlockLineEnds *blocks) : blocks_(blocks) {}

    // For block `b`, at or after the one asked for last.
    [[gnu::always_inline]] std::uint32_t Before(std::size_t b)
    {
        for (std::size_t j = b; j > lookedUpTo_; --j) {
            if (const std::uint64_t lineFeeds = blocks_[j - 1].LineFeeds) {
                lineStart_ = static_cast<std::uint32_t>(j * kControlBlock)
                             - static_cast<std::uint32_t>(__builtin_clzll(lineFeeds));
                break;
            }
        }
        lookedUpTo_ = b;
        return lineStart_;
    }

private:
    const TBlockLineEnds *blocks_;
    std::size_t lookedUpTo_ = 0; // lineStart_ holds for the blocks before it
    std::uint32_t lineStart_ = 0;
};

// `pass(block)` gives a block's TControlBytes; it is inlined into the loop.
template <class TPass>
[[gnu::always_inline]] inline std::size_t ScanBlocks(const char *data, std::size_t &size, TBlockLineEnds *blocks,
                                                     TStop *stop, const TPass &pass)
{
    std::size_t found = (size + kControlBlock - 1) / kControlBlock;
    std::uint32_t lines = 0;        // the LFs before the block
    std::uint64_t breaksBefore = 0; // bit 63: the block before ended right after the ending
    TLineStartFinder lineStarts(blocks);
    for (std::size_t b = 0; b < found; ++b) {
        TControlBytes bytes = pass(data + b * kControlBlock);
        if (bytes.CtrlZs != 0) [[unlikely]] {
            // Nothing behind a Ctrl-Z is data.
            const int ctrlZ = __builtin_ctzll(bytes.CtrlZs);
            const std::uint64_t before = (std::uint64_t{1} << ctrlZ) - 1;
            bytes.LineFeeds &= before;
            bytes.LoneCRs &= before;
            size = b * kControlBlock + static_cast<std::size_t>(ctrlZ);
            found = b + 1;
        }
        const std::uint64_t lf = bytes.LineFeeds;
        // A line's ending lies right before its LF, or before the CR of its
        // CR LF. An empty line after a candidate is taken too: the closer
        // look rejects it.
        const std::uint64_t candidates = lf & (bytes.EndingBreaks | (bytes.EndingBreaks << 1) | (breaksBefore >> 63));
        breaksBefore = bytes.EndingBreaks;
        blocks[b].LineFeeds = lf;
        blocks[b].LoneCRs = bytes.LoneCRs;
        if (std::uint64_t stopBits = candidates | bytes.LoneCRs) [[unlikely]] {
            const auto start = static_cast<std::uint32_t>(b * kControlBlock);
            const std::uint32_t lineStartBefore = lineStarts.Before(b);
            do {
                const std::uint64_t bit = stopBits & (~stopBits + 1);
                const std::uint64_t lineFeedsBefore = lf & (bit - 1);
                stop->Line = lines + static_cast<std::uint32_t>(CountBits(lineFeedsBefore));
                stop->LineStart =
                    lineFeedsBefore != 0
                        ? start + static_cast<std::uint32_t>(kControlBlock - __builtin_clzll(lineFeedsBefore))
                        : lineStartBefore;
                stop->LineEnd = (bytes.LoneCRs & bit) != 0 ? TStop::kNoLineEnd
                                                           : start + static_cast<std::uint32_t>(__builtin_ctzll(bit));
                ++stop;
                stopBits &= stopBits - 1;
            } while (stopBits != 0);
        }
        lines += static_cast<std::uint32_t>(CountBits(lf));
    }
    stop->Line = lines;
    stop->LineStart = lineStarts.Before(found);
    stop->LineEnd = TStop::kNoLineEnd;
    return found;
}

// One block with the vector pass of TBytes built for the ending.
template <class TBytes, std::uint64_t (*kBits)(TBytes)>
TControlBytes VectorControlBytes(const char *block, TEndingBytes ending)
{
    switch (EndingBytesLookedFor(ending)) {
    case 0: return TVectorPass<TBytes, kBits, 0>(ending)(block);
    case 1: return TVectorPass<TBytes, kBits, 1>(ending)(block);
    default: return TVectorPass<TBytes, kBits, 2>(ending)(block);
    }
}

// ScanBlocks with the vector pass of TBytes built for the ending.
template <class TBytes, std::uint64_t (*kBits)(TBytes)>
[[gnu::always_inline]] inline std::size_t ScanWithVectors(const char *data, std::size_t &size, TEndingBytes ending,
                                                          TBlockLineEnds *blocks, TStop *stops)
{
    switch (EndingBytesLookedFor(ending)) {
    case 0: return ScanBlocks(data, size, blocks, stops, TVectorPass<TBytes, kBits, 0>(ending));
    case 1: return ScanBlocks(data, size, blocks, stops, TVectorPass<TBytes, kBits, 1>(ending));
    default: return ScanBlocks(data, size, blocks, stops, TVectorPass<TBytes, kBits, 2>(ending));
    }
}

} // namespace

} // namespace zengero
