/*
 * Turns the poet's options and query into the rule that picks hits and, when ordering is asked
 * for, the measure that ranks them. It first refuses queries the chosen rule cannot work with and
 * loads the English pronunciations only when some part needs them. It then picks assonance, sound
 * or letter matching, in that order of precedence, and wraps the choice in a fit test when
 * syllables or metre are set. Last, it chooses the strength measure by the same precedence.
 */
#include "rhyme/PoetRhyme.h"

#include "os/Translation.h"
#include "rhyme/AssonanceRule.h"
#include "rhyme/FittingRule.h"
#include "rhyme/SoundRule.h"
#include "rhyme/WordPronunciations.h"
#include "search/LetterRule.h"
#include "sound/HungarianSounds.h"

#include <memory>

namespace zengero::rhyme {

TPoetRhyme PoetRhyme(const TRhymeOptions &options, const std::string &query, const std::string &pronunciationFile)
{
    const auto vowels = static_cast<std::size_t>(options.Assonance);
    const sound::TSounds querySounds = sound::HungarianSounds(query);
    // With Assonance 2 and a query of one vowel, LastVowels returns a single sound, fewer than 2,
    // so the query is refused.
    if (vowels > 0 && sound::LastVowels(querySounds, vowels).size() < vowels)
        throw EQueryError(os::FillIn(vowels == 1
                                         ? os::Translate("--assonance %s needs a QUERY with at least %s vowel")
                                         : os::Translate("--assonance %s needs a QUERY with at least %s vowels"),
                                     {std::to_string(vowels), std::to_string(vowels)}));

    std::shared_ptr<const sound::TPronunciations> pronunciations;
    // Needed by the English rule and the English order, not by assonance.
    const bool english = options.English || options.Sound;
    // Under assonance the order comes from the vowels, so ordering alone does not load the
    // pronunciations.
    const bool englishOrder = options.OrderByStrength && vowels == 0 && english;
    const bool fitted = options.Syllables || options.Metre;
    // The pronunciations are loaded at most once, and the sound rule, the English fit and the
    // English strength all share them through this one pointer.
    if (options.Sound || englishOrder || (fitted && english))
        pronunciations =
            std::make_shared<const sound::TPronunciations>(sound::TPronunciations::Open(pronunciationFile));

    // Under --sound a hit is decided by sound alone, so a query whose
    // pronunciation is unknown could find nothing: say so instead.
    if (options.Sound && vowels == 0 && FindEntry(*pronunciations, query) == pronunciations->Count())
        throw EQueryError(os::Translate("--sound needs a QUERY whose pronunciation is known (or, for a phrase, "
                                        "whose last word's is)"));

    TPoetRhyme rhyme;
    if (vowels > 0) {
        // Only vowels is captured; each search passes its own query as q.
        rhyme.Rule = [vowels](std::string_view q, const TSearchSettings &settings) {
            return std::make_unique<TAssonanceRule>(q, settings, vowels);
        };
    } else if (options.Sound) {
        rhyme.Rule = [pronunciations](std::string_view q, const TSearchSettings &settings) {
            return MakeSoundRule(q, settings, pronunciations);
        };
    } else {
        rhyme.Rule = MakeLetterRule;
    }
    // The fit is English whenever English or Sound is set, even under assonance, and that case
    // always has the pronunciations loaded above.
    if (fitted)
        rhyme.Rule = FittingRule(rhyme.Rule, english ? EnglishFit(pronunciations, options.Syllables, options.Metre)
                                                     : HungarianFit(options.Syllables, options.Metre));

    if (!options.OrderByStrength)
        return rhyme;
    if (vowels > 0) {
        rhyme.Strength = [querySounds, vowels](std::string_view word) {
            return AssonanceStrength(querySounds, word, vowels);
        };
    } else if (pronunciations) {
        rhyme.Strength = [pronunciations, query, own = PronunciationsOf(*pronunciations, query)](
                             std::string_view word) { return EnglishStrength(*pronunciations, own, query, word); };
    } else {
        // The Hungarian measure compares each word with the query's sounds, which were spelled out
        // once near the top.
        rhyme.Strength = [querySounds](std::string_view word) { return HungarianStrength(querySounds, word); };
    }
    return rhyme;
}

} // namespace zengero::rhyme
