#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

namespace zengero {

// What a line must have to be worth a closer look: a length inside a window
// and a fixed ending. Both are tested where the line lies, from its end, so
// a line that fails costs a few compares and leaves its other bytes alone.
class TLineFilter {
public:
    static constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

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
    }

    // A filter that lets no line through.
    static TLineFilter Nothing() { return TLineFilter(1, 0, {}); }

    bool MayPass(std::string_view line) const
    {
        // Below minLength_ the difference wraps round to a huge number.
        if (line.size() - minLength_ > lengthSpan_)
            return false;
        if (ending_.empty())
            return true;
        // From the last byte backwards: most lines differ there already.
        return line.back() == ending_.back() && std::equal(ending_.rbegin() + 1, ending_.rend(), line.rbegin() + 1);
    }

private:
    std::size_t minLength_;  // never below the ending's length
    std::size_t lengthSpan_;
    std::string_view ending_;
};

} // namespace zengero
