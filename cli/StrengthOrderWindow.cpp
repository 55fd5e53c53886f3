/*
 * Buffers the words of a search run, and when the run sets its hit-count caption, forwards them to
 * the wrapped window sorted by descending rhyme strength, with equal strengths in arrival order,
 * then passes the caption on.
 */
#include "cli/StrengthOrderWindow.h"

#include <algorithm>
#include <utility>

namespace zengero::cli {

TStrengthOrderWindow::TStrengthOrderWindow(TSearchWindow &window, TStrengthMeasure measure)
    : window_(window), measure_(std::move(measure))
{
}

void TStrengthOrderWindow::ClearHits()
{
    hits_.clear();
    // Clears the wrapped window too, so both sides start the next run empty.
    window_.ClearHits();
}

void TStrengthOrderWindow::SetHitCountCaption(const std::string &caption)
{
    std::vector<std::pair<sound::TRhymeStrength, std::size_t>> order;
    order.reserve(hits_.size());
    for (std::size_t i = 0; i < hits_.size(); ++i)
        order.emplace_back(measure_(hits_[i]), i);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[strength, i] : order)
        window_.AppendHit(hits_[i]);
    window_.SetHitCountCaption(caption);
}

} // namespace zengero::cli
