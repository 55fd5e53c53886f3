#pragma once

#include "search/SearchWindow.h"
#include "sound/RhymeStrength.h"

#include <functional>
#include <string>
#include <vector>

namespace zengero::cli {

// How strongly a word rhymes with the query.
using TStrengthMeasure = std::function<sound::TRhymeStrength(std::string_view word)>;

// Stands between a search run and its window: keeps the hits until the run
// ends, then hands them on strongest first, ties in the list's order.
class TStrengthOrderWindow final : public TSearchWindow {
public:
    TStrengthOrderWindow(TSearchWindow &window, TStrengthMeasure measure);

    void ClearHits() override;
    void AppendHit(std::string_view word) override { hits_.emplace_back(word); }
    std::int64_t HitCount() const override { return static_cast<std::int64_t>(hits_.size()); }
    std::string Query() const override { return window_.Query(); }
    TSearchSettings Settings() const override { return window_.Settings(); }
    int CheckedDictionary() const override { return window_.CheckedDictionary(); }
    void SetProgress(std::int32_t progress) override { window_.SetProgress(progress); }
    void SetHitCountCaption(const std::string &caption) override;

private:
    TSearchWindow &window_;
    TStrengthMeasure measure_;
    std::vector<std::string> hits_;
};

} // namespace zengero::cli
