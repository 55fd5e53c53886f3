#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zengero {

// The last two bytes of the lines worth a closer look, as unsigned bytes;
// kAny where any byte will do.
struct TEndingBytes {
    static constexpr int kAny = -1;
    int BeforeLast = kAny;
    int Last = kAny;
};

// Where the bytes that steer reading lie in a block of a word list: bit i of
// each mask stands for byte i of the block.
struct TControlBytes {
    std::uint64_t LineFeeds = 0;
    std::uint64_t LoneCRs = 0; // CRs that no LF follows, the byte after the block included
    std::uint64_t CtrlZs = 0;
    // LFs and CRs right after the ending: the two bytes before them, those
    // before the block included, are the ending's.
    std::uint64_t EndingBreaks = 0;
    bool operator==(const TControlBytes &) const = default;
};

constexpr std::size_t kControlBlock = 64;
// Bytes around a block that the passes read.
constexpr std::size_t kBytesReadBeforeBlock = 2;
constexpr std::size_t kBytesReadAfterBlock = 1;

// The 64 bytes at `block`, in one pass: with vector registers where the
// processor has them, a machine word at a time where it has none.
TControlBytes FindControlBytes(const char *block, TEndingBytes ending);

// The word-at-a-time pass, on every processor.
TControlBytes FindControlBytesInWords(const char *block, TEndingBytes ending);

// With AVX2's 32-byte vectors; false where the processor has none.
bool Avx2ControlBytesUsable();
TControlBytes FindControlBytesAvx2(const char *block, TEndingBytes ending);

// With AVX-512's 64-byte vectors compared into mask registers; false where
// the processor has none.
bool Avx512ControlBytesUsable();
TControlBytes FindControlBytesAvx512(const char *block, TEndingBytes ending);

// One byte at a time: what the faster passes must agree with.
TControlBytes FindControlBytesOneByOne(const char *block, TEndingBytes ending);

// The line ends of one block, as a reader walks them.
struct TBlockLineEnds {
    std::uint64_t LineFeeds = 0;
    std::uint64_t LoneCRs = 0;
};

// Where a reader that passes lines must look closer: a line that ends in
// the ending, or one with a lone CR. Positions count from the data's start.
struct TStop {
    static constexpr std::uint32_t kNoLineEnd = 0xFFFFFFFF;
    std::uint32_t Line;      // how many LFs come before it
    std::uint32_t LineStart; // its first byte
    std::uint32_t LineEnd;   // its LF; kNoLineEnd for a lone CR's line and the end
};

// Finds the line ends of the first `size` bytes of `data`, which must be
// readable from two bytes before them to one byte after their last block,
// and returns how many blocks hold data. `size` becomes the bytes before
// the first Ctrl-Z, if one comes. Writes one TBlockLineEnds a block and the
// stops in order, then one for the end: its Line counts every LF, its
// LineStart follows the last. The widest pass the processor has does it.
std::size_t FindLineEnds(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                         TStop *stops);

// The passes FindLineEnds can take, widest first.
enum class TScanPass { Avx512, Avx2, Sse2, Words, OneByOne };

// Why this build or processor cannot take `pass`; nullptr where it can.
const char *ScanPassUnusableReason(TScanPass pass);

// For tests: makes every FindLineEnds take `pass`, or the widest pass again
// after std::nullopt. False, and nothing changed, where the pass is unusable.
bool ChooseScanPassForTesting(std::optional<TScanPass> pass);

} // namespace zengero
