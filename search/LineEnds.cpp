#include "search/LineEnds.h"

#include "search/ControlBytes.h"

#include <algorithm>
#include <bit>

namespace zengero {

static_assert(TLineEnds::kBlock == kControlBlock);

TLineEnds::TLineEnds(std::size_t capacity)
    : lineFeeds_((capacity + kBlock - 1) / kBlock), loneCRs_(lineFeeds_.size())
{
}

std::size_t TLineEnds::Find(char *data, std::size_t size)
{
    blocks_ = (size + kBlock - 1) / kBlock;
    std::fill(data + size, data + blocks_ * kBlock, '\0');  // steers nothing
    for (std::size_t b = 0; b < blocks_; ++b) {
        TControlBytes found = FindControlBytes(data + b * kBlock);
        if (found.CtrlZs != 0) {
            // Nothing behind a Ctrl-Z is data.
            const int ctrlZ = std::countr_zero(found.CtrlZs);
            const std::uint64_t before = (std::uint64_t{1} << ctrlZ) - 1;
            found.LineFeeds &= before;
            found.CarriageReturns &= before;
            size = b * kBlock + ctrlZ;
            blocks_ = b + 1;
        }
        lineFeeds_[b] = found.LineFeeds;
        loneCRs_[b] = found.CarriageReturns & ~(found.LineFeeds >> 1);
        // A CR at the end of the previous block, with this block's first LF.
        if (b > 0)
            loneCRs_[b - 1] &= ~(found.LineFeeds << 63);
    }
    return size;
}

} // namespace zengero
