#include "search/LineEnds.h"

#include "search/ControlBytes.h"

#include <algorithm>
#include <bit>

namespace zengero {

static_assert(TLineEnds::kBlock == kControlBlock);

TLineEnds::TLineEnds(std::size_t capacity) : blocks_((capacity + kBlock - 1) / kBlock)
{
}

std::size_t TLineEnds::Find(char *data, std::size_t size)
{
    found_ = (size + kBlock - 1) / kBlock;
    std::fill(data + size, data + found_ * kBlock, '\0'); // steers nothing
    for (std::size_t b = 0; b < found_; ++b) {
        TControlBytes bytes = FindControlBytes(data + b * kBlock);
        if (bytes.CtrlZs != 0) {
            // Nothing behind a Ctrl-Z is data.
            const int ctrlZ = std::countr_zero(bytes.CtrlZs);
            const std::uint64_t before = (std::uint64_t{1} << ctrlZ) - 1;
            bytes.LineFeeds &= before;
            bytes.CarriageReturns &= before;
            size = b * kBlock + ctrlZ;
            found_ = b + 1;
        }
        blocks_[b].LineFeeds = bytes.LineFeeds;
        blocks_[b].LoneCRs = bytes.CarriageReturns & ~(bytes.LineFeeds >> 1);
        // A CR at the end of the previous block, with this block's first LF.
        if (b > 0)
            blocks_[b - 1].LoneCRs &= ~(bytes.LineFeeds << 63);
    }
    return size;
}

} // namespace zengero
