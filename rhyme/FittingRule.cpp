/*
 * Wraps a rhyme rule so that its hits must also fit a syllable count or a metre, and builds those
 * fit tests for Hungarian spelling or for English pronunciation. FittingRule turns a rule maker
 * into one that puts a TFittingRule around each rule the inner maker produces, and each such rule
 * gets its own copy of the fit test.
 */
#include "rhyme/FittingRule.h"

#include "sound/EnglishMetre.h"
#include "sound/HungarianMetre.h"

#include <string>
#include <utility>
#include <vector>

namespace zengero::rhyme {

TFittingRule::TFittingRule(std::unique_ptr<TRhymeRule> rhymes, TFit fits)
    : rhymes_(std::move(rhymes)), fits_(std::move(fits))
{
}

bool TFittingRule::IsHit(std::string_view word) const
{
    // The rhyme first: it rules out nearly every word, and cheaply.
    return rhymes_->IsHit(word) && fits_(word);
}

TFit HungarianFit(std::optional<sound::TSyllableRange> syllables, std::optional<sound::TMetre> metre)
{
    // The options are captured by value, and an option that is left out passes every word.
    return [syllables, metre](std::string_view word) {
        return (!syllables || sound::HungarianFitsSyllables(word, *syllables))
               && (!metre || sound::HungarianFitsMetre(word, *metre));
    };
}

TFit EnglishFit(std::shared_ptr<const sound::TPronunciations> pronunciations,
                std::optional<sound::TSyllableRange> syllables, std::optional<sound::TMetre> metre)
{
    return [pronunciations = std::move(pronunciations), syllables, metre](std::string_view phrase) {
        // Every word of a phrase by its own pronunciation, whatever its
        // capitals; one without any leaves an empty one, which fits nothing.
        std::vector<std::string_view> words;
        // The <= bound lets the last segment be read. Splitting "a  b" yields "a", "", then "b"
        // (found at npos, clamped to 4), and the empty middle piece is skipped.
        for (std::size_t start = 0; start <= phrase.size();) {
            const std::size_t end = std::min(phrase.find(' ', start), phrase.size());
            const std::string_view word = phrase.substr(start, end - start);
            if (!word.empty()) {
                const std::size_t entry = pronunciations->Find(word);
                // Find returns Count() for a word that is not listed; an empty view still keeps
                // that word's place in the phrase.
                words.push_back(entry == pronunciations->Count() ? std::string_view()
                                                                 : pronunciations->AllCodes(entry));
            }
            start = end + 1;
        }
        return (!syllables || sound::EnglishFitsSyllables(words, *syllables))
               && (!metre || sound::EnglishFitsMetre(words, *metre));
    };
}

TRuleMaker FittingRule(TRuleMaker rule, TFit fits)
{
    return [rule = std::move(rule), fits = std::move(fits)](std::string_view query, const TSearchSettings &settings) {
        // The inner maker is called anew for each query, so every search gets a fresh inner rule.
        return std::make_unique<TFittingRule>(rule(query, settings), fits);
    };
}

} // namespace zengero::rhyme
