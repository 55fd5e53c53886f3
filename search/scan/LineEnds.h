#pragma once

#include "search/scan/ControlBytes.h"
#include "search/LineFilter.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace zengero {

class TLineEndCursor;

// The line ends of a buffer of word-list bytes, and the lines worth a closer
// look, found in one pass over the buffer when it is filled.
class TLineEnds {
public:
    static constexpr std::size_t kBlock = 64;
    // Bytes in front of the data that must be readable and not CR: the
    // passes and a line filter read a few bytes before a line.
    static constexpr std::size_t kFrontPadding = 16;
    // Bytes after the data's last block that must be readable.
    static constexpr std::size_t kBackPadding = 16;
    // The most a buffer holds: its positions fit in 32 bits.
    static constexpr std::size_t kMaxCapacity = std::size_t{1} << 30;

    // At most kMaxCapacity.
    explicit TLineEnds(std::size_t capacity);

    // Bytes the data must have room for: the capacity in whole blocks.
    std::size_t PaddedSize() const { return blocks_.size() * kBlock; }

    // Finds the line ends of the first `size` bytes of `data` and returns
    // how many of them are data: all, or those before the first Ctrl-Z.
    // The candidates are the lines that end in `ending`. Writes zeros after
    // the data, up to the back padding.
    std::size_t Find(char *data, std::size_t size, TEndingBytes ending);

    // A walk over the lines found last, from their start.
    TLineEndCursor Start(const char *data) const;

private:
    std::vector<TBlockLineEnds> blocks_;
    // One stop for each line and lone CR at most, and the end; the pages
    // that no stop reaches are never touched.
    std::unique_ptr<TStop[]> stops_;
    std::size_t found_ = 0; // blocks holding data
};

// Walks the line ends found by TLineEnds one LF at a time, or passes the
// lines up to the next stop at once. A plain value, so that a loop can keep
// it in registers.
class TLineEndCursor {
public:
    TLineEndCursor() = default;
    TLineEndCursor(const char *data, const TBlockLineEnds *blocks, std::size_t count, const TStop *stops)
        : data_(data), blocks_(blocks), blocksEnd_(blocks + count), stop_(stops)
    {
        MoveTo(0, 0);
    }

    // Where the current line starts, and how many LFs come before it.
    std::size_t Position() const { return position_; }
    std::size_t Line() const { return line_; }

    // Moves to the line at `position`, after `line` LFs.
    void MoveTo(std::size_t position, std::size_t line)
    {
        position_ = position;
        line_ = line;
        const std::size_t block = position / TLineEnds::kBlock;
        if (blocks_ + block < blocksEnd_) {
            EnterBlock(blocks_ + block, block * TLineEnds::kBlock, position % TLineEnds::kBlock);
        } else {
            block_ = blocksEnd_;
            lineFeeds_ = loneCRs_ = 0;
        }
    }

    // Finds the LF that ends the current line. False when the buffer does
    // not hold it or a lone CR comes first.
    bool NextLineEnd(std::size_t &lineEnd)
    {
        if (lineFeeds_ == 0 && !EnterNextBlockWithLineEnd())
            return false;
        lineEnd = blockStart_ + static_cast<unsigned>(std::countr_zero(lineFeeds_));
        return true;
    }

    // The current line up to `lineEnd`, without the CR of a CR LF. The byte
    // before a line is an LF, or the front padding.
    std::string_view LineBefore(std::size_t lineEnd) const
    {
        const bool crlf = (data_ + lineEnd)[-1] == '\r'; // at 0: the front padding
        return std::string_view(data_ + position_, lineEnd - position_ - crlf);
    }

    // Moves to the line after `lineEnd`, which NextLineEnd gave.
    void PassLineEnd(std::size_t lineEnd)
    {
        lineFeeds_ &= lineFeeds_ - 1;
        position_ = lineEnd + 1;
        ++line_;
    }

    // Passes at most `limit` lines that `filter` rejects and tells how
    // many: the lines up to the next stop without a look at them, a stop's
    // line by the filter. Stops where NextLineEnd would fail. The filter
    // must be the one whose ending found the stops.
    std::size_t PassRejectedLines(const TLineFilter &filter, std::size_t limit);

private:
    void PassLineEnds(std::size_t count);

    // Takes the bits of `block`, which starts at `start` in the data, from
    // bit `from` on. Only the LFs before the first lone CR count: that line
    // has to be read byte by byte.
    void EnterBlock(const TBlockLineEnds *block, std::size_t start, std::size_t from)
    {
        const std::uint64_t fromBit = ~std::uint64_t{0} << from;
        block_ = block;
        blockStart_ = start;
        lineFeeds_ = block->LineFeeds & fromBit;
        loneCRs_ = block->LoneCRs & fromBit;
        const std::uint64_t firstLoneCR = loneCRs_ & (~loneCRs_ + 1);
        lineFeeds_ &= firstLoneCR - 1; // all of them when there is none
    }

    bool EnterNextBlockWithLineEnd()
    {
        while (lineFeeds_ == 0) {
            if (loneCRs_ != 0 || blocksEnd_ - block_ < 2) // no later block
                return false;
            EnterBlock(block_ + 1, blockStart_ + TLineEnds::kBlock, 0);
        }
        return true;
    }

    const char *data_ = nullptr;
    const TBlockLineEnds *blocks_ = nullptr;
    const TBlockLineEnds *blocksEnd_ = nullptr;
    const TStop *stop_ = nullptr; // none before it is at or after line_
    std::size_t position_ = 0;
    std::size_t line_ = 0;
    // The block that holds position_ (blocksEnd_ when none does), with only
    // its bits at or after position_ left, and of its LFs only those before
    // its first lone CR.
    const TBlockLineEnds *block_ = nullptr;
    std::size_t blockStart_ = 0; // where block_ starts in the data
    std::uint64_t lineFeeds_ = 0;
    std::uint64_t loneCRs_ = 0;
};

inline TLineEndCursor TLineEnds::Start(const char *data) const
{
    return TLineEndCursor(data, blocks_.data(), found_, stops_.get());
}

} // namespace zengero
