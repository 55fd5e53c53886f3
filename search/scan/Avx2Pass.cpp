// Built for processors with 32-byte vectors and a bit-count instruction;
// called only where Avx2ControlBytesUsable() says the processor has them.

#include "search/scan/BlockScan.h"
#include "search/scan/ControlBytes.h"

#include <immintrin.h>

namespace zengero {

namespace {

using TBytes32 = signed char __attribute__((vector_size(32)));

std::uint64_t LaneBits(TBytes32 lanes)
{
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(reinterpret_cast<__m256i>(lanes)));
}

} // namespace

TControlBytes FindControlBytesAvx2(const char *block, TEndingBytes ending)
{
    return VectorControlBytes<TBytes32, LaneBits>(block, ending);
}

std::size_t FindLineEndsAvx2(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                             TStop *stops)
{
    return ScanWithVectors<TBytes32, LaneBits>(data, size, ending, blocks, stops);
}

} // namespace zengero
