#include "rhyme/StrengthOrderSink.h"

#include <algorithm>
#include <utility>

namespace zengero::rhyme {

TStrengthOrderSink::TStrengthOrderSink(TSearchSink &next, TStrengthMeasure measure)
    : next_(next), measure_(std::move(measure))
{
}

void TStrengthOrderSink::HandOn()
{
    std::vector<std::pair<sound::TRhymeStrength, std::size_t>> order;
    order.reserve(hits_.size());
    for (std::size_t i = 0; i < hits_.size(); ++i)
        order.emplace_back(measure_(hits_[i]), i);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[strength, i] : order)
        next_.Hit(hits_[i]);
    hits_.clear();
}

void TStrengthOrderSink::Finish(std::int64_t hitCount)
{
    HandOn();
    next_.Finish(hitCount);
}

void TStrengthOrderSink::Fail() noexcept
{
    // The failure that ended the search is the one reported; one met while
    // handing on the hits ends only the handing on.
    try {
        HandOn();
    } catch (...) {
    }
    next_.Fail();
}

} // namespace zengero::rhyme
