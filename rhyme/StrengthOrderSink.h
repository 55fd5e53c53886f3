#pragma once

#include "rhyme/RhymeStrengths.h"
#include "search/SearchSink.h"

#include <string>
#include <vector>

namespace zengero::rhyme {

// A stage between a search and its sink: keeps the hits until the search
// ends, then hands them on strongest first, ties in the list's order. True
// rhymes come before the echoes of `query` (IsEcho), each in that order,
// and a single word before a phrase as strong. A search that fails hands on
// what it found, so ordered, before the failure.
class TStrengthOrderSink final : public TSearchSink {
public:
    TStrengthOrderSink(TSearchSink &next, TStrengthMeasure measure, std::string query);

    void Hit(std::string_view word) override { hits_.emplace_back(word); }
    void Progress(std::int32_t percent) override { next_.Progress(percent); }
    void Finish(std::int64_t hitCount) override;
    void Fail() noexcept override;

private:
    void HandOn();

    TSearchSink &next_;
    TStrengthMeasure measure_;
    std::string query_;
    std::vector<std::string> hits_;
};

} // namespace zengero::rhyme
