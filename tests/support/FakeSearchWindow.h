/*
 * Fakes TSearchWindow with public fields that a test sets before a search and reads after:
 * appended words land in hits, and the query, settings and dictionary come back as set.
 */
#pragma once

#include "search/SearchWindow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zengero::testing_support {

// A window made of plain fields; the gauge keeps every value it showed.
class TFakeSearchWindow final : public TSearchWindow {
public:
    std::vector<std::string> hits;
    std::string query;
    TSearchSettings settings;
    int dictionary = 1;
    std::vector<std::int32_t> gaugeShown; // each value the gauge drew
    std::int32_t gauge = 0;
    std::string caption = "Találatok";

    void ClearHits() override { hits.clear(); }
    void AppendHit(std::string_view word) override { hits.emplace_back(word); }
    std::string Query() const override { return query; }
    TSearchSettings Settings() const override { return settings; }
    int CheckedDictionary() const override { return dictionary; }
    void SetProgress(std::int32_t progress) override
    {
        // Progress is clamped to 0..100 and recorded only on change, so 150 then 100 records 100
        // once, and a first 0 records nothing because gauge starts at 0.
        const std::int32_t clamped = std::clamp(progress, 0, 100);
        if (clamped != gauge)
            gaugeShown.push_back(gauge = clamped);
    }
    void SetHitCountCaption(const std::string &text) override { caption = text; }
};

} // namespace zengero::testing_support
