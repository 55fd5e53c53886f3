#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zengero {

class TLineEndCursor;

// The line ends of a buffer of word-list bytes, found in one pass over the
// buffer when it is filled: per 64-byte block, a mask of its LFs and one of
// its lone CRs, those that no LF follows.
class TLineEnds {
public:
    static constexpr std::size_t kBlock = 64;

    explicit TLineEnds(std::size_t capacity);

    // Bytes `data` must have room for: `capacity` rounded up to whole blocks.
    std::size_t PaddedSize() const { return lineFeeds_.size() * kBlock; }
    // Bytes in front of `data` that must be readable and not CR.
    static constexpr std::size_t kFrontPadding = 16;

    // Finds the line ends of the first `size` bytes of `data` and returns
    // how many of them are data: all, or those before the first Ctrl-Z.
    std::size_t Find(char *data, std::size_t size);

    // A walk over the lines found last, from `position` on.
    TLineEndCursor CursorAt(const char *data, std::size_t position) const;

private:
    std::vector<std::uint64_t> lineFeeds_;
    std::vector<std::uint64_t> loneCRs_;
    std::size_t blocks_ = 0;
};

// Walks the line ends found by TLineEnds one LF at a time: a few
// instructions a line, whatever the line's length. A plain value, so that a
// loop can keep it in registers.
class TLineEndCursor {
public:
    TLineEndCursor() = default;
    TLineEndCursor(const char *data, const std::uint64_t *lineFeeds, const std::uint64_t *loneCRs,
                   std::size_t blocks, std::size_t position)
        : data_(data), lineFeeds_(lineFeeds), loneCRs_(loneCRs), blocks_(blocks), position_(position)
    {
        if (position / TLineEnds::kBlock < blocks_)
            EnterBlock(position / TLineEnds::kBlock, position % TLineEnds::kBlock);
    }

    // Where the current line starts.
    std::size_t Position() const { return position_; }

    // Finds the LF that ends the current line. False when the buffer does
    // not hold it or a lone CR comes first.
    bool NextLineEnd(std::size_t &lineEnd)
    {
        if (blockLineFeeds_ == 0 && !EnterNextBlockWithLineEnd())
            return false;
        lineEnd = block_ * TLineEnds::kBlock + static_cast<unsigned>(std::countr_zero(blockLineFeeds_));
        return true;
    }

    // The current line up to `lineEnd`, without the CR of a CR LF. The byte
    // before a line is an LF, or the zero byte in front of the buffer.
    std::string_view LineBefore(std::size_t lineEnd) const
    {
        const bool crlf = data_[lineEnd - 1] == '\r';
        return std::string_view(data_ + position_, lineEnd - position_ - crlf);
    }

    // Moves to the line after `lineEnd`, which NextLineEnd gave.
    void PassLineEnd(std::size_t lineEnd)
    {
        blockLineFeeds_ &= blockLineFeeds_ - 1;
        position_ = lineEnd + 1;
    }

private:
    // Takes the bits of `block` from bit `from` on. Only the LFs before the
    // first lone CR count: that line has to be read byte by byte.
    void EnterBlock(std::size_t block, std::size_t from)
    {
        const std::uint64_t fromBit = ~std::uint64_t{0} << from;
        block_ = block;
        blockLineFeeds_ = lineFeeds_[block] & fromBit;
        blockLoneCRs_ = loneCRs_[block] & fromBit;
        const std::uint64_t firstLoneCR = blockLoneCRs_ & (~blockLoneCRs_ + 1);
        blockLineFeeds_ &= firstLoneCR - 1;  // all of them when there is none
    }

    bool EnterNextBlockWithLineEnd()
    {
        while (blockLineFeeds_ == 0) {
            if (blockLoneCRs_ != 0 || block_ + 1 >= blocks_)
                return false;
            EnterBlock(block_ + 1, 0);
        }
        return true;
    }

    const char *data_ = nullptr;
    const std::uint64_t *lineFeeds_ = nullptr;
    const std::uint64_t *loneCRs_ = nullptr;
    std::size_t blocks_ = 0;
    std::size_t position_ = 0;
    // The block that holds position_, with only its bits at or after
    // position_ left, and of its LFs only those before its first lone CR.
    std::size_t block_ = 0;
    std::uint64_t blockLineFeeds_ = 0;
    std::uint64_t blockLoneCRs_ = 0;
};

inline TLineEndCursor TLineEnds::CursorAt(const char *data, std::size_t position) const
{
    return TLineEndCursor(data, lineFeeds_.data(), loneCRs_.data(), blocks_, position);
}

} // namespace zengero
