#include "search/ControlBytes.h"

#include <cstring>

namespace zengero {

namespace {

constexpr char kLF = '\n';
constexpr char kCR = '\r';
constexpr char kCtrlZ = 26;

// Sixteen bytes. GCC maps the type onto the processor's vector registers and
// falls back to plain integer code where there are none, so the same source
// serves every build.
using TBytes16 = char __attribute__((vector_size(16)));
constexpr std::size_t kLanes = 16;

// Bit i set where lane i of a comparison result is true (all ones).
std::uint64_t LaneBits(TBytes16 lanes)
{
#if defined(__SSE2__)
    // The vector types have no portable way to gather one bit per lane; on
    // x86 a single instruction does it.
    return static_cast<unsigned>(__builtin_ia32_pmovmskb128(lanes)) & 0xFFFFu;
#else
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < kLanes; ++i)
        bits |= std::uint64_t(lanes[i] & 1) << i;
    return bits;
#endif
}

} // namespace

TControlBytes FindControlBytes(const char *block)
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

TControlBytes FindControlBytesOneByOne(const char *block)
{
    TControlBytes found;
    for (std::size_t i = 0; i < kControlBlock; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        found.LineFeeds |= block[i] == kLF ? bit : 0;
        found.CarriageReturns |= block[i] == kCR ? bit : 0;
        found.CtrlZs |= block[i] == kCtrlZ ? bit : 0;
    }
    return found;
}

} // namespace zengero
