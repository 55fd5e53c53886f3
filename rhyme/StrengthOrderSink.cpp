#include "rhyme/StrengthOrderSink.h"

#include "rhyme/Echo.h"

#include <algorithm>
#include <utility>

namespace zengero::rhyme {

namespace {

// Greater is earlier.
struct TRank {
    bool TrueRhyme = false;
    sound::TRhymeStrength Strength;
    bool SingleWord = false;

    friend auto operator<=>(const TRank &, const TRank &) = default;
};

} // namespace

TStrengthOrderSink::TStrengthOrderSink(TSearchSink &next, TStrengthMeasure measure, std::string query)
    : next_(next), measure_(std::move(measure)), query_(std::move(query))
{
}

void TStrengthOrderSink::HandOn()
{
    std::vector<std::pair<TRank, std::size_t>> order;
    order.reserve(hits_.size());
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        const std::string &hit = hits_[i];
        order.emplace_back(TRank{!IsEcho(query_, hit), measure_(hit), hit.find(' ') == std::string::npos}, i);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[rank, i] : order)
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
