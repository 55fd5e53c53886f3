// Built for processors that compare 64 bytes at once into mask registers;
// called only where Avx512ControlBytesUsable() says the processor can.

#include "search/scan/BlockScan.h"
#include "search/scan/ControlBytes.h"

#include <immintrin.h>

namespace zengero {

namespace {

// A block's TControlBytes in one compare for each kind of byte: each
// compare gives its 64 bits straight away. kEndingBytes as in TVectorPass.
template <int kEndingBytes> class TMaskPass {
public:
    explicit TMaskPass(TEndingBytes ending)
        : last_(_mm512_set1_epi8(ComparedByte(ending.Last))),
          beforeLast_(_mm512_set1_epi8(ComparedByte(ending.BeforeLast)))
    {
    }

    [[gnu::always_inline]] TControlBytes operator()(const char *block) const
    {
        const __m512i bytes = Load(block);
        const std::uint64_t lf = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\n'));
        const std::uint64_t cr = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\r'));
        const std::uint64_t lineFeedAfter = _mm512_cmpeq_epi8_mask(Load(block + 1), _mm512_set1_epi8('\n'));
        const std::uint64_t ctrlZ = _mm512_cmpeq_epi8_mask(bytes, _mm512_set1_epi8('\x1A'));
        std::uint64_t endings = ~std::uint64_t{0};
        if constexpr (kEndingBytes >= 1)
            endings = _mm512_cmpeq_epi8_mask(Load(block - 1), last_);
        if constexpr (kEndingBytes >= 2)
            endings &= _mm512_cmpeq_epi8_mask(Load(block - 2), beforeLast_);
        TControlBytes found{}; // aggregate: no constructor of another file
        found.LineFeeds = lf;
        found.LoneCRs = cr & ~lineFeedAfter;
        found.CtrlZs = ctrlZ;
        found.EndingBreaks = endings & (lf | cr);
        return found;
    }

private:
    [[gnu::always_inline]] static __m512i Load(const char *at) { return _mm512_loadu_si512(at); }

    __m512i last_;
    __m512i beforeLast_;
};

} // namespace

TControlBytes FindControlBytesAvx512(const char *block, TEndingBytes ending)
{
    switch (EndingBytesLookedFor(ending)) {
    case 0: return TMaskPass<0>(ending)(block);
    case 1: return TMaskPass<1>(ending)(block);
    default: return TMaskPass<2>(ending)(block);
    }
}

std::size_t FindLineEndsAvx512(const char *data, std::size_t &size, TEndingBytes ending, TBlockLineEnds *blocks,
                               TStop *stops)
{
    switch (EndingBytesLookedFor(ending)) {
    case 0: return ScanBlocks(data, size, blocks, stops, TMaskPass<0>(ending));
    case 1: return ScanBlocks(data, size, blocks, stops, TMaskPass<1>(ending));
    default: return ScanBlocks(data, size, blocks, stops, TMaskPass<2>(ending));
    }
}

} // namespace zengero
