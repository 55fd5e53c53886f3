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
    return static_cast<std::int64_t>(
        RoundHalfEven(static_cast<std::uint64_t>(linesRead) * 100, nominalWordCount));
}

std::string HitCountCaption(std::int64_t hits)
{
    return "Találatok: " + std::to_string(hits) + " db";
}

namespace {

// Tells the gauge the progress of every line, but only when the value
// changes: the gauge ignores a value equal to its own.
class TProgressTracker {
public:
    TProgressTracker(TSearchWindow &window, std::int32_t nominal) : window_(window), nominal_(nominal) {}

    void LineRead()
    {
        const std::int64_t value = ProgressValue(++lines_, nominal_);
        if (value == shown_)
            return;
        window_.SetProgress(
            static_cast<std::int32_t>(std::min<std::int64_t>(value, std::numeric_limits<std::int32_t>::max())));
        shown_ = value;
    }

private:
    TSearchWindow &window_;
    std::int32_t nominal_;
    std::int64_t lines_ = 0;
    std::int64_t shown_ = -1;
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
    TProgressTracker progress(window, dictionary.NominalWordCount);
    do {
        const std::string_view word = reader.ReadWordView();
        progress.LineRead();
        if (matcher.Matches(word))
            window.AppendHit(word);
    } while (!reader.AtEnd());

    window.SetHitCountCaption(HitCountCaption(window.HitCount()));
}

} // namespace zengero
