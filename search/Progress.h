#pragma once

#include "search/Rounding.h"
#include "search/SearchSink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace zengero {

// lines × 100 / nominal, halves to even.
inline std::int64_t ProgressValue(std::int64_t linesRead, std::int32_t nominalWordCount)
{
    if (nominalWordCount <= 0)
        return 100;
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<std::uint64_t>(linesRead) * 100, nominalWordCount));
}

// Tells the sink the progress of every line, but only when the value
// changes: a gauge ignores a value equal to its own, and this keeps a
// division out of the per-line path.
class TProgressTracker {
public:
    TProgressTracker(TSearchSink &sink, std::int32_t nominal) : sink_(sink), nominal_(nominal) {}

    // How many lines may be read before the value may change.
    std::size_t LinesBeforeNextCheck() const
    {
        return static_cast<std::size_t>(
            std::min<std::int64_t>(nextCheck_ - lines_, std::numeric_limits<std::int32_t>::max()));
    }

    // At most LinesBeforeNextCheck() lines at a time.
    void LinesRead(std::size_t count)
    {
        lines_ += static_cast<std::int64_t>(count);
        if (lines_ < nextCheck_)
            return;
        const std::int64_t value = ProgressValue(lines_, nominal_);
        if (value != shown_) {
            sink_.Progress(
                static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max())));
            shown_ = value;
        }
        nextCheck_ = std::max(lines_ + 1, FirstLineReaching(value + 1));
    }

private:
    // Smallest line count whose exact quotient is at least value - 0.5.
    std::int64_t FirstLineReaching(std::int64_t value) const
    {
        if (nominal_ <= 0)
            return std::numeric_limits<std::int64_t>::max();
        const std::int64_t twiceValueMinusOne = 2 * value - 1;
        return (twiceValueMinusOne * nominal_ + 199) / 200;
    }

    TSearchSink &sink_;
    std::int32_t nominal_;
    std::int64_t lines_ = 0;
    std::int64_t shown_ = -1;
    std::int64_t nextCheck_ = 1;
};

} // namespace zengero
