#pragma once

#include "search/RhymeRule.h"
#include "sound/Metre.h"
#include "sound/Pronunciations.h"
#include "sound/SyllableRange.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace zengero::rhyme {

// Whether a word or phrase of the list fits what the line needs.
using TFit = std::function<bool(std::string_view word)>;

// Another rule's hits that also fit: a rhyme that is no use in the line is
// no hit. The other rule's line filter still holds.
class TFittingRule final : public TRhymeRule {
public:
    TFittingRule(std::unique_ptr<TRhymeRule> rhymes, TFit fits);

    bool IsHit(std::string_view word) const override;
    TLineFilter LineFilter() const override { return rhymes_->LineFilter(); }

private:
    std::unique_ptr<TRhymeRule> rhymes_;
    TFit fits_;
};

// The syllable count and the metre asked for (either may be left out):
// Hungarian by the spelling (HungarianMetre), English by the pronunciation,
// where a word without one fits nothing.
TFit HungarianFit(std::optional<sound::TSyllableRange> syllables, std::optional<sound::TMetre> metre);
TFit EnglishFit(std::shared_ptr<const sound::TPronunciations> pronunciations,
                std::optional<sound::TSyllableRange> syllables, std::optional<sound::TMetre> metre);

// `rule` with its hits kept to those that fit.
TRuleMaker FittingRule(TRuleMaker rule, TFit fits);

} // namespace zengero::rhyme
