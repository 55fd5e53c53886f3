#pragma once

#include "search/LineFilter.h"
#include "search/SearchSettings.h"

#include <functional>
#include <memory>
#include <string_view>

namespace zengero {

// A rule of rhyme, made for one query and its settings: which words of a
// list are hits.
class TRhymeRule {
public:
    virtual ~TRhymeRule() = default;

    virtual bool IsHit(std::string_view word) const = 0;
    // Lines that cannot be hits, which the reader may pass without looking
    // at them; every line passes where the rule cannot tell from a line's
    // length and last bytes.
    virtual TLineFilter LineFilter() const { return TLineFilter::Everything(); }
};

// Makes a rule for a query (in the lists' code page) and the settings. The
// rule may keep a view of the query, which outlives it.
using TRuleMaker = std::function<std::unique_ptr<TRhymeRule>(std::string_view query, const TSearchSettings &settings)>;

} // namespace zengero
