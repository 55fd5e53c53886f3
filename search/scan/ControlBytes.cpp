/*
 * Finds, for each block of a buffer, where its LFs, lone CRs and Ctrl-Zs lie and which LFs and CRs
 * follow the wanted ending bytes, one bit per byte, and chooses the pass that ScanBlocks runs
 * with. FindLineEnds takes the AVX-512 pass, then the AVX2 pass, when the build and the processor
 * have them, then SSE2 vectors, and the word pass elsewhere. A pass set through
 * ChooseScanPassForTesting overrides that choice, but only after ScanPassUnusableReason has passed
 * it. Without ZENGERO_WIDE_PASSES the wide checks say no and the wide entry points hand on to the
 * general ones.
 */
#include "search/scan/ControlBytes.h"

#include "search/scan/BlockScan.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zengero {

namespace {

constexpr char kLF = '\n';
constexpr char kCR = '\r';
constexpr char kCtrlZ = 26;

// An ending byte of kAny matches any byte; the others are compared unsigned, so wanted values
// above 127 still match.
bool Is(char byte, int wanted)
{
    return wanted == TEndingBytes::kAny || static_cast<unsigned char>(byte) == wanted;
}

#if defined(__SSE2__)

using TBytes16 = signed char __attribute__((vector_size(16)));

// The top bit of each of the 16 lanes, which a comparison sets to all ones where it holds, as bits
// 0 to 15; the unsigned cast keeps bit 15 from spreading upwards.
std::uint64_t LaneBits(TBytes16 lanes)
{
    return static_cast<std::uint32_t>(_mm_movemask_epi8(reinterpret_cast<__m128i>(lanes)));
}

#endif

// A pass of one block that takes no vector as a loop's pass.
template <TControlBytes (*kFind)(const char *, TEndingBytes)> class TPlainPass {
public:
    // Wraps a one-block function as a callable so that ScanBlocks can run it in the same loop as
    // the vector passes.
    explicit TPlainPass(TEndingBytes ending) : ending_(ending) {}
    TControlBytes operator()(const char *block) const { return kFind(block, ending_); }

private:
    TEndingBytes ending_;
};

// Set by tests only, which run the scan on one thread.
std::optional<TScanPass> chosenPass;

} // namespace

// One block with 16-byte vectors where the build has SSE2, else eight bytes at a time in a plain
// word.
TControlBytes FindControlBytes(const char *block, TEndingBytes ending)
{
#if defined(__SSE2__)
    return VectorControlBytes<TBytes16, LaneBits>(block, ending);
#else
    return FindControlBytesInWords(block, ending);
#endif
}

TControlBytes FindControlBytesInWords(const char *block, TEndingBytes ending)
{
    // Bytes below 27 (the three and the other control codes) are marked
    // eight at a time; the byte above a marked one may be marked too. Text
    // holds few of them, so each marked byte is then looked at. The
    // ending's bytes are found exactly: no carry crosses a byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;
    constexpr std::uint64_t kGatherHighBits = 0x0102040810204080u;
    // Top bit of each byte that is zero: the low seven bits plus 0x7F stay inside their byte, so
    // no carry reaches a neighbour. A zero byte gives 0x7F, then 0x80 after the complement.
    const auto zeroBytes = [](std::uint64_t bytes) { return ~(((bytes & kLowBits) + kLowBits) | bytes | kLowBits); };
    // One bit for each byte's top bit, byte i to bit i: the product puts the eight bits together
    // in the top byte.
    const auto gather = [](std::uint64_t highBits) { return ((highBits >> 7) * kGatherHighBits) >> 56; };
    const auto load = [](const char *at) {
        std::uint64_t bytes;
        std::memcpy(&bytes, at, 8);
        // Keeps the byte at the lowest address in the low byte, so bit i always stands for
        // block[i].
        if constexpr (std::endian::native == std::endian::big)
            bytes = __builtin_bswap64(bytes);
        return bytes;
    };
    const std::uint64_t last = kOnes * static_cast<unsigned char>(ComparedByte(ending.Last));
    const std::uint64_t beforeLast = kOnes * static_cast<unsigned char>(ComparedByte(ending.BeforeLast));
    // Where an ending byte may be anything, every lane passes that half of the test.
    const std::uint64_t anyLast = ending.Last == TEndingBytes::kAny ? kHighBits : 0;
    const std::uint64_t anyBeforeLast = ending.BeforeLast == TEndingBytes::kAny ? kHighBits : 0;
    std::uint64_t marked = 0;
    std::uint64_t endings = 0;
    for (std::size_t i = 0; i < kControlBlock; i += 8) {
        const std::uint64_t bytes = load(block + i);
        // Byte minus 27 borrows into the top bit only for bytes below 27, and & ~bytes drops bytes
        // of 128 and above. For example, LF (10) gives 0xEF and is marked, while 'a' (97) gives 70
        // and is not.
        marked |= gather((bytes - kOnes * (kCtrlZ + 1)) & ~bytes & kHighBits) << i;
        // Reads up to two bytes before the block, so the buffer needs padding in front of it.
        endings |= gather((zeroBytes(load(block + i - 1) ^ last) | anyLast)
                          & (zeroBytes(load(block + i - 2) ^ beforeLast) | anyBeforeLast))
                   << i;
    }
    TControlBytes found;
    std::uint64_t carriageReturns = 0;
    // Marks that come from a borrow match none of the three bytes and drop out here.
    for (; marked != 0; marked &= marked - 1) {
        const std::uint64_t bit = marked & (~marked + 1);
        const char byte = block[std::countr_zero(marked)];
        found.LineFeeds |= byte == kLF ? bit : 0;
        carriageReturns |= byte == kCR ? bit : 0;
        found.CtrlZs |= byte == kCtrlZ ? bit : 0;
    }
    // A CR is lone unless the next byte is LF; for the block's last byte that is the first byte
    // after the block.
    const std::uint64_t lineFeedAfter = block[kControlBlock] == kLF ? std::uint64_t{1} << 63 : 0;
    found.LoneCRs = carriageReturns & ~((found.LineFeeds >> 1) | lineFeedAfter);
    found.EndingBreaks = endings & (found.LineFeeds | carriageReturns);
    return found;
}

// Reads each byte with its two predecessors and its successor, so it reads past the block on both
// sides as the other passes do.
TControlBytes FindControlBytesOneByOne(const char *block, TEndingBytes ending)
{
    TControlBytes found;
    for (std::size_t i = 0; i < kControlBlock; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        const char byte = block[i];
        const auto at = static_cast<std::ptrdiff_t>(i);
        const bool afterEnding = Is(block[at - 1], ending.Last) && Is(block[at - 2], ending.BeforeLast);
        found.LineFeeds |= byte == kLF ? bit : 0;
        found.LoneCRs |= byte == kCR && block[i + 1] != kLF ? bit : 0;
        found.CtrlZs |= byte == kCtrlZ ? bit : 0;
        found.EndingBreaks |= afterEnding && (byte == kLF || byte == kCR) ? bit : 0;
    }
    return found;
}

#if defined(ZENGERO_WIDE_PASSES)

// Asked here, in code built for every processor of the kind.
bool Avx2ControlBytesUsable()
{
    // Asked once on the first call, then kept in a static that is initialized thread-safely.
    static const bool usable = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return usable;
}

bool Avx512ControlBytesUsable()
{
    static const bool usable = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
               && __builtin_cpu_supports("popcnt");
    }();
    return usable;
}

#else

// Here no wide pass can be chosen, and the wide entry points below run the general code.
bool Avx2ControlBytesUsable()
{
    return false;
}

bool Avx512ControlBytesUsable()
{
    return false;
}

TControlBytes FindControlBytesAvx2(const char *block, TEndingBytes ending)
{
    return FindControlBytes(block, ending);
}

TControlBytes FindControlBytesAvx512(const char *block, TEndingBytes ending)
{
    return FindControlBytes(block, ending);
}

std::size_t FindLineEndsAvx2(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                             TStop *stops)
{
    return FindLineEnds(data, size, ending, blocks, stops);
}

std::size_t FindLineEndsAvx512(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                               TStop *stops)
{
    return FindLineEnds(data, size, ending, blocks, stops);
}

#endif

// Null when the pass can run in this build on this processor; otherwise a reason to show.
const char *ScanPassUnusableReason(TScanPass pass)
{
    switch (pass) {
    case TScanPass::Avx512:
#if defined(ZENGERO_WIDE_PASSES)
        return Avx512ControlBytesUsable() ? nullptr : "this processor has no AVX-512 (F and BW)";
#else
        return "this build has no AVX-512 pass";
#endif
    case TScanPass::Avx2:
#if defined(ZENGERO_WIDE_PASSES)
        return Avx2ControlBytesUsable() ? nullptr : "this processor has no AVX2";
#else
        return "this build has no AVX2 pass";
#endif
    case TScanPass::Sse2:
#if defined(__SSE2__)
        return nullptr;
#else
        return "this build has no SSE2 pass";
#endif
    case TScanPass::Words:
    case TScanPass::OneByOne: return nullptr;
    }
    // For a value outside the enumeration.
    return "no such pass";
}

// Refuses a pass that cannot run and leaves the previous choice as it was; an empty optional
// brings back the automatic choice.
bool ChooseScanPassForTesting(std::optional<TScanPass> pass)
{
    if (pass && ScanPassUnusableReason(*pass))
        return false;
    chosenPass = pass;
    return true;
}

namespace {

std::size_t FindLineEndsWith(TScanPass pass, const char *data, std::size_t &size, TEndingBytes ending,
                             TBlockLineEnds *blocks, TStop *stops)
{
    switch (pass) {
    case TScanPass::Avx512: return FindLineEndsAvx512(data, size, ending, blocks, stops);
    case TScanPass::Avx2: return FindLineEndsAvx2(data, size, ending, blocks, stops);
    case TScanPass::Sse2:
#if defined(__SSE2__)
        return ScanWithVectors<TBytes16, LaneBits>(data, size, ending, blocks, stops);
#else
        break; // never chosen here
#endif
    case TScanPass::Words: return ScanBlocks(data, size, blocks, stops, TPlainPass<FindControlBytesInWords>(ending));
    case TScanPass::OneByOne: break;
    }
    // OneByOne, and SSE2 in a build without it, end up here with the byte-at-a-time pass.
    return ScanBlocks(data, size, blocks, stops, TPlainPass<FindControlBytesOneByOne>(ending));
}

} // namespace

std::size_t FindLineEnds(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks, TStop *stops)
{
    if (chosenPass) [[unlikely]]
        return FindLineEndsWith(*chosenPass, data, size, ending, blocks, stops);
    if (Avx512ControlBytesUsable())
        return FindLineEndsAvx512(data, size, ending, blocks, stops);
    if (Avx2ControlBytesUsable())
        return FindLineEndsAvx2(data, size, ending, blocks, stops);
#if defined(__SSE2__)
    return FindLineEndsWith(TScanPass::Sse2, data, size, ending, blocks, stops);
#else
    return FindLineEndsWith(TScanPass::Words, data, size, ending, blocks, stops);
#endif
}

} // namespace zengero
