#pragma once

#include "search/scan/ControlBytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace zengero {

// What a line must have to be worth a closer look: a length inside a window
// and a fixed ending. Both are tested from the line's end, so a line that
// fails costs a few instructions and leaves its other bytes alone.
class TLineFilter {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();
    // How many bytes before a line's end MayPassInBuffer reads.
    static constexpr std::size_t kBytesRead = 8;

    // Lines of minLength to maxLength bytes that end in `ending`. Keeps a
    // view of `ending`, which must outlive the filter.
    TLineFilter(std::size_t minLength, std::size_t maxLength, std::string_view ending)
        : minLength_(std::max(minLength, ending.size())), ending_(ending)
    {
        if (maxLength >= minLength_) {
            lengthSpan_ = maxLength - minLength_;
        } else {
            // Every length minus this one is at least 1.
            minLength_ = kNoLimit;
            lengthSpan_ = 0;
        }
        // The last bytes of the ending, right-aligned in a word of
        // kBytesRead bytes, and a mask that keeps just them; both are read
        // the same way as the line, so the byte order does not matter.
        const std::size_t k = std::min(ending.size(), kBytesRead);
        char bytes[kBytesRead] = {};
        char mask[kBytesRead] = {};
        std::copy(ending.end() - k, ending.end(), bytes + kBytesRead - k);
        std::fill(mask + kBytesRead - k, mask + kBytesRead, '\xFF');
        std::memcpy(&endingBytes_, bytes, kBytesRead);
        std::memcpy(&endingMask_, mask, kBytesRead);
    }

    // A filter that lets every line through.
    static TLineFilter Everything() { return TLineFilter(0, kNoLimit, {}); }

    // The last two bytes of every line that may pass, where the filter asks
    // for them.
    TEndingBytes EndingBytes() const
    {
        TEndingBytes bytes;
        if (!ending_.empty())
            bytes.Last = static_cast<unsigned char>(ending_.back());
        if (ending_.size() >= 2)
            bytes.BeforeLast = static_cast<unsigned char>(ending_[ending_.size() - 2]);
        return bytes;
    }

    // A filter that lets no line through.
    static TLineFilter Nothing() { return TLineFilter(1, 0, {}); }

    // True for Everything(): no line is worth skipping for.
    bool PassesEverything() const { return minLength_ == 0 && lengthSpan_ == kNoLimit && ending_.empty(); }

    // The test in plain terms, for any line. Below minLength_ the
    // difference wraps round to a huge number.
    bool MayPass(std::string_view line) const
    {
        return line.size() - minLength_ <= lengthSpan_ && line.ends_with(ending_);
    }

    // MayPass for a line with kBytesRead readable bytes before its end,
    // whether they belong to it or not. Both tests at once, with one branch:
    // whether a line passes either is hard to predict, both rarely pass.
    bool MayPassInBuffer(std::string_view line) const
    {
        std::uint64_t lastBytes;
        std::memcpy(&lastBytes, line.data() + line.size() - kBytesRead, kBytesRead);
        const bool inWindow = line.size() - minLength_ <= lengthSpan_;
        const bool endFits = ((lastBytes ^ endingBytes_) & endingMask_) == 0;
        return (inWindow & endFits) && (ending_.size() <= kBytesRead || line.ends_with(ending_));
    }

private:
    std::size_t minLength_; // never below the ending's length
    std::size_t lengthSpan_;
    std::string_view ending_;
    std::uint64_t endingBytes_ = 0;
    std::uint64_t endingMask_ = 0;
};

} // namespace zengero
