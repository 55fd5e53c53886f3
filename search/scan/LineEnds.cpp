#include "search/scan/LineEnds.h"

#include "search/scan/CountBits.h"

#include <algorithm>
#include <bit>

namespace zengero {

static_assert(TLineEnds::kBlock == kControlBlock);
static_assert(TLineEnds::kFrontPadding >= kBytesReadBeforeBlock);
static_assert(TLineEnds::kBackPadding >= kBytesReadAfterBlock);

TLineEnds::TLineEnds(std::size_t capacity)
    : blocks_((std::min(capacity, kMaxCapacity) + kBlock - 1) / kBlock),
      // Left uninitialised: each fill writes the stops it uses.
      stops_(new TStop[PaddedSize() + 1])
{
}

std::size_t TLineEnds::Find(char *data, std::size_t size, TEndingBytes ending)
{
    const std::size_t blocks = (size + kBlock - 1) / kBlock;
    // Zeros steer nothing, and the byte after the last block is no LF.
    std::fill(data + size, data + blocks * kBlock + kBytesReadAfterBlock, '\0');
    found_ = FindLineEnds(data, size, ending, blocks_.data(), stops_.get());
    return size;
}

std::size_t TLineEndCursor::PassRejectedLines(const TLineFilter &sharedFilter, std::size_t limit)
{
    // Copies the compiler can keep in registers: the caller's filter might
    // lie in this cursor as far as it knows.
    const TLineFilter filter = sharedFilter;
    const TStop *stop = stop_;
    if (!stop) // nothing has been read yet
        return 0;
    while (stop->Line < line_) // lines read one by one since the last call
        ++stop;
    std::size_t line = line_;
    std::size_t position = position_;
    std::size_t left = limit;
    for (;;) {
        const std::size_t upToStop = stop->Line - line;
        if (upToStop > left) {
            stop_ = stop;
            MoveTo(position, line);
            PassLineEnds(left);
            return limit;
        }
        left -= upToStop;
        line = stop->Line;
        position = stop->LineStart;
        if (stop->LineEnd == TStop::kNoLineEnd || left == 0)
            break;
        const std::size_t lineEnd = stop->LineEnd;
        const bool crlf = (data_ + lineEnd)[-1] == '\r'; // at 0: the front padding
        if (filter.MayPassInBuffer(std::string_view(data_ + position, lineEnd - position - crlf)))
            break;
        ++line;
        position = lineEnd + 1;
        --left;
        ++stop;
    }
    stop_ = stop;
    MoveTo(position, line);
    return limit - left;
}

// Passes `count` lines, all of which end in this buffer with no lone CR
// before: whole blocks where the count takes them.
void TLineEndCursor::PassLineEnds(std::size_t count)
{
    while (count > 0) {
        const std::size_t inBlock = CountBits(lineFeeds_);
        if (inBlock < count) {
            count -= inBlock;
            line_ += inBlock;
            EnterBlock(block_ + 1, blockStart_ + TLineEnds::kBlock, 0);
            continue;
        }
        for (; count > 0; --count)
            PassLineEnd(blockStart_ + static_cast<unsigned>(std::countr_zero(lineFeeds_)));
    }
    // The last LF is always passed by PassLineEnd, which sets position_.
}

} // namespace zengero
