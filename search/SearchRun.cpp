#include "search/SearchRun.h"

#include "search/Rounding.h"
#include "search/WordMatching.h"

#include <algorithm>
#include <limits>

namespace zengero {

std::int64_t ProgressValue(std::int64_t linesRead, std::int32_t nominalWordCount)
{
    if (nominalWordCount <= 0)
        return 100;
    return static_cast<std::int64_t>(RoundHalfEven(static_cast<std::uint64_t>(linesRead) * 100, nominalWordCount));
}

std::string HitCountCaption(std::int64_t hits)
{
    return "Találatok: " + std::to_string(hits) + " db";
}

namespace {

// Tells the gauge the progress of every line, but only when the value
// changes: the gauge ignores a value equal to its own, and this keeps a
// division out of the per-line path.
class TProgressTracker {
public:
    TProgressTracker(TSearchWindow &window, std::int32_t nominal) : window_(window), nominal_(nominal) {}

    // How many lines may be read before the gauge may need a new value.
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
            window_.SetProgress(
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

    TSearchWindow &window_;
    std::int32_t nominal_;
    std::int64_t lines_ = 0;
    std::int64_t shown_ = -1;
    std::int64_t nextCheck_ = 1;
};

} // namespace

void RunSearch(TSearchWindow &window)
{
    RunSearch(window, OpenDictionary);
}

void RunSearch(TSearchWindow &window, const TWordListOpener &open)
{
    window.ClearHits();
    const TDictionaryInfo &dictionary = kDictionaries.at(window.CheckedDictionary());
    TWordListReader reader = open(dictionary);

    const std::string query = window.Query();
    const TWordMatcher matcher(query, window.Settings());
    reader.SetLineFilter(matcher.LineFilter());
    TProgressTracker progress(window, dictionary.NominalWordCount);
    do {
        // Lines that cannot be hits are passed where they lie, a buffer at a
        // time. Short of the limit and the end, the reader stops in front of
        // a line to read: it is read at once.
        const std::size_t limit = progress.LinesBeforeNextCheck();
        if (const std::size_t skipped = reader.SkipLines(limit)) {
            progress.LinesRead(skipped);
            if (skipped == limit || reader.AtEnd())
                continue;
        }
        const std::string_view word = reader.ReadWordView();
        progress.LinesRead(1);
        if (matcher.Matches(word))
            window.AppendHit(word);
    } while (!reader.AtEnd());

    window.SetHitCountCaption(HitCountCaption(window.HitCount()));
}

} // namespace zengero
