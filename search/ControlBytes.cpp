#include "search/ControlBytes.h"

#include <bit>
#include <cstring>

namespace zengero {

namespace {

constexpr char kLF = '\n';
constexpr char kCR = '\r';
constexpr char kCtrlZ = 26;

void Mark(TControlBytes &found, char byte, std::uint64_t bit)
{
    found.LineFeeds |= byte == kLF ? bit : 0;
    found.CarriageReturns |= byte == kCR ? bit : 0;
    found.CtrlZs |= byte == kCtrlZ ? bit : 0;
}

#if defined(__SSE2__)

// Sixteen bytes, which GCC keeps in one vector register.
using TBytes16 = char __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 16;

// Bit i set where lane i of a comparison result is true (all ones). The
// vector types have no portable way to gather one bit per lane; on x86 a
// single instruction does it.
std::uint64_t LaneBits(TBytes16 lanes)
{
    return static_cast<unsigned>(__builtin_ia32_pmovmskb128(lanes)) & 0xFFFFu;
}

TControlBytes FindControlBytesInVectors(const char *block)
{
    TControlBytes found;
    for (std::size_t i = 0; i < kControlBlock; i += kLanes) {
        TBytes16 bytes;
        std::memcpy(&bytes, block + i, kLanes);
        found.LineFeeds |= LaneBits(bytes == kLF) << i;
        found.CarriageReturns |= LaneBits(bytes == kCR) << i;
        found.CtrlZs |= LaneBits(bytes == kCtrlZ) << i;
    }
    return found;
}

#endif

} // namespace

TControlBytes FindControlBytes(const char *block)
{
#if defined(__SSE2__)
    return FindControlBytesInVectors(block);
#else
    return FindControlBytesInWords(block);
#endif
}

TControlBytes FindControlBytesInWords(const char *block)
{
    // Bytes below 27 (the three and the other control codes) are marked
    // eight at a time; the byte above a marked one may be marked too. Text
    // holds few of them, so each marked byte is then looked at.
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    constexpr std::uint64_t kGatherHighBits = 0x0102040810204080u;
    std::uint64_t marked = 0;
    for (std::size_t i = 0; i < kControlBlock; i += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, block + i, 8);
        if constexpr (std::endian::native == std::endian::big)
            bytes = __builtin_bswap64(bytes);
        const std::uint64_t marks = (bytes - kOnes * (kCtrlZ + 1)) & ~bytes & kHighBits;
        marked |= (((marks >> 7) * kGatherHighBits) >> 56) << i;
    }
    TControlBytes found;
    for (; marked != 0; marked &= marked - 1)
        Mark(found, block[std::countr_zero(marked)], marked & (~marked + 1));
    return found;
}

TControlBytes FindControlBytesOneByOne(const char *block)
{
    TControlBytes found;
    for (std::size_t i = 0; i < kControlBlock; ++i)
        Mark(found, block[i], std::uint64_t{1} << i);
    return found;
}

} // namespace zengero
