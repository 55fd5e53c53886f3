/*
 * Finds, once per query, every list entry that has a pronunciation rhyming perfectly with one of
 * the query's, and then tests each word against that result. The constructor scans each entry's
 * space-separated code strings. IsHit checks a table of last letters first, then the word as
 * written, then a FindEntry look-up, and the length window last.
 */
#include "rhyme/SoundRule.h"

#include "rhyme/WordPronunciations.h"
#include "os/AnsiCase.h"
#include "sound/EnglishSounds.h"

#include <algorithm>

namespace zengero::rhyme {

namespace {

// Only the length window of `settings`.
TSearchSettings LengthOnly(const TSearchSettings &settings)
{
    // The first two fields are zeroed so that the matcher tests only the length window.
    return {0, 0, settings.MinLength, settings.MaxLength};
}

} // namespace

TSoundRule::TSoundRule(std::string_view query, const TSearchSettings &settings,
                       std::shared_ptr<const sound::TPronunciations> pronunciations, std::size_t queryEntry)
    : pronunciations_(std::move(pronunciations)),
      rhymingEntries_(pronunciations_->Count()),
      inWindow_(query, LengthOnly(settings))
{
    // A query with no entry leaves every table empty, so IsHit is false for every word.
    if (queryEntry == pronunciations_->Count())
        return;
    const std::vector<std::string_view> queryCodes = pronunciations_->Codes(queryEntry);
    for (std::size_t entry = 0; entry < pronunciations_->Count(); ++entry) {
        const std::string_view all = pronunciations_->AllCodes(entry);
        // The `<=` lets the code string after the last space be read. For "AH B" (size 4) the
        // strings are 0–2 and 3–4, then start becomes 5 and the loop ends.
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(' ', start), all.size());
            const std::string_view codes = all.substr(start, end - start);
            if (std::any_of(queryCodes.begin(), queryCodes.end(),
                            [&](std::string_view own) { return sound::PerfectRhyme(own, codes); })) {
                const std::string_view word = pronunciations_->Word(entry);
                rhymingEntries_[entry] = true;
                rhymes_.insert(word);
                // The key is the lowered last byte, the same one IsHit looks up.
                rhymeEnds_[os::AnsiToLower(static_cast<unsigned char>(word.back()))] = true;
                // One rhyming pronunciation is enough, so the entry's remaining codes are skipped.
                break;
            }
            start = end + 1;
        }
    }
}

bool TSoundRule::IsHit(std::string_view word) const
{
    if (word.empty() || !rhymeEnds_[os::AnsiToLower(static_cast<unsigned char>(word.back()))])
        return false;
    // Most hits are entries as written; the rest are found as the query is
    // (other capitals, a phrase by its last word).
    if (!rhymes_.contains(word)) {
        // FindEntry ignores case and falls back to a phrase's last word, so "Day" or "a day"
        // reaches the entry of "day".
        const std::size_t entry = FindEntry(*pronunciations_, word);
        if (entry == pronunciations_->Count() || !rhymingEntries_[entry])
            return false;
    }
    return inWindow_.Matches(word);
}

std::unique_ptr<TRhymeRule> MakeSoundRule(std::string_view query, const TSearchSettings &settings,
                                          std::shared_ptr<const sound::TPronunciations> pronunciations)
{
    // Count() when the query has no entry.
    const std::size_t queryEntry = FindEntry(*pronunciations, query);
    return std::make_unique<TSoundRule>(query, settings, std::move(pronunciations), queryEntry);
}

} // namespace zengero::rhyme
