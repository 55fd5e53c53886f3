#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zengero {

class TLineEndCursor;

// The line ends of one 64-byte block: bit i stands for byte i.
struct TBlockLineEnds {
    std::uint64_t LineFeeds = 0;
    std::uint64_t LoneCRs = 0; // CRs that no LF follows
};

// The line ends of a buffer of word-list bytes, found in one pass over the
// buffer when it is filled.
class TLineEnds {
public:
    static constexpr std::size_t kBlock = 64;
    // Bytes in front of the data that must be readable and not CR: a line
    // filter reads a few bytes before each line end.
    static constexpr std::size_t kFrontPadding = 16;

    explicit TLineEnds(std::size_t capacity);

    // Bytes the data must have room for: the capacity in whole blocks.
    std::size_t PaddedSize() const { return blocks_.size() * kBlock; }

    // Finds the line ends of the first `size` bytes of `data` and returns
    // how many of them are data: all, or those before the first Ctrl-Z.
    std::size_t Find(char *data, std::size_t size);

    // A walk over the lines found last, from `position` on.
    TLineEndCursor CursorAt(const char *data, std::size_t position) const;

private:
    std::vector<TBlockLineEnds> blocks_;
    std::size_t found_ = 0; // blocks holding data
};

// Walks the line ends found by TLineEnds one LF at a time: a few
// instructions a line, whatever the line's length. A plain value, so that a
// loop can keep it in registers.
class TLineEndCursor {
public:
    TLineEndCursor() = default;
    TLineEndCursor(const char *data, const TBlockLineEnds *blocks, std::size_t count, std::size_t position)
        : data_(data), blocksEnd_(blocks + count), position_(position), block_(blocksEnd_)
    {
        const std::size_t block = position / TLineEnds::kBlock;
        if (block < count)
            EnterBlock(blocks + block, block * TLineEnds::kBlock, position % TLineEnds::kBlock);
    }

    // Where the current line starts.
    std::size_t Position() const { return position_; }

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
    }

private:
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
    const TBlockLineEnds *blocksEnd_ = nullptr;
    std::size_t position_ = 0;
    // The block that holds position_ (blocksEnd_ when none does), with only
    // its bits at or after position_ left, and of its LFs only those before
    // its first lone CR.
    const TBlockLineEnds *block_ = nullptr;
    std::size_t blockStart_ = 0; // where block_ starts in the data
    std::uint64_t lineFeeds_ = 0;
    std::uint64_t loneCRs_ = 0;
};

inline TLineEndCursor TLineEnds::CursorAt(const char *data, std::size_t position) const
{
    return TLineEndCursor(data, blocks_.data(), found_, position);
}

} // namespace zengero
