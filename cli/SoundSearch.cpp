/*
 * Implements searches that test each word by sound rather than by its ending: assonance on
 * Hungarian vowels, perfect English rhyme from the pronunciation table, and three strength
 * measures used for ordering. The assonance search, and the sound search when the query has a
 * pronunciation, read the list through RunWordByWord. That function reads every line of the
 * checked dictionary, passes each word to a test, and sets progress and the caption only at the
 * end.
 */
#include "cli/SoundSearch.h"

#include "os/AnsiCase.h"
#include "search/WordMatching.h"
#include "sound/EnglishSounds.h"
#include "sound/HungarianSounds.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <unordered_set>

namespace zengero::cli {

namespace {

using TAccept = std::function<bool(std::string_view word)>;

// The search run's road with another test of a word: every line is read,
// since no ending rules a line out.
void RunWordByWord(TSearchWindow &window, const TWordListOpener &open, const TAccept &accept)
{
    window.ClearHits();
    TWordListReader reader = open(kDictionaries.at(window.CheckedDictionary()));
    while (!reader.AtEnd()) {
        const std::string_view word = reader.ReadWordView();
        if (accept(word))
            window.AppendHit(word);
    }
    // Progress jumps straight to 100, since no partial figure is reported while reading.
    window.SetProgress(100);
    window.SetHitCountCaption(HitCountCaption(window.HitCount()));
}

std::vector<sound::TPronunciation> Parsed(const sound::TPronunciations &pronunciations, std::size_t entry)
{
    std::vector<sound::TPronunciation> parsed;
    // Codes that fail to parse are skipped, so the result can be shorter than the entry's list, or
    // empty.
    for (const std::string_view codes : pronunciations.Codes(entry))
        if (auto one = sound::ParsePronunciation(codes))
            parsed.push_back(std::move(*one));
    return parsed;
}

// The entry of an English word: as written, else in small letters, else of
// its last word (a phrase rhymes on its end); Count() when none.
std::size_t FindEntry(const sound::TPronunciations &pronunciations, std::string_view word)
{
    // With no space, find_last_of gives npos and npos + 1 wraps to 0, so last is the whole word;
    // for "red rose" it is "rose".
    const std::string_view last = word.substr(word.find_last_of(' ') + 1);
    for (const std::string &form :
         {std::string(word), os::AnsiToLower(word), std::string(last), os::AnsiToLower(last)}) {
        const std::size_t entry = pronunciations.Find(form);
        if (entry != pronunciations.Count())
            return entry;
    }
    return pronunciations.Count();
}

// Only the length window of `settings`.
TSearchSettings LengthOnly(const TSearchSettings &settings)
{
    return {0, 0, settings.MinLength, settings.MaxLength};
}

} // namespace

void RunAssonanceSearch(TSearchWindow &window, const TWordListOpener &open, std::size_t vowels)
{
    const std::string query = window.Query();
    const sound::TSounds querySounds = sound::HungarianSounds(query);
    TSearchSettings settings = window.Settings();
    // Dropping the trailing-character count leaves the matcher to test only the length window and
    // the percentage.
    settings.SuffixLetters = 0;
    const TWordMatcher matcher(query, settings);
    const sound::TSounds queryVowels = sound::LastVowels(querySounds, vowels);
    RunWordByWord(window, open, [&](std::string_view word) {
        // Up to 8 vowels use a fixed buffer and compare vowel ids directly, sparing a full sound
        // analysis of each word; longer runs fall back to VowelsRhyme.
        if (vowels <= 8) {
            std::uint16_t last[8];
            if (sound::LastHungarianVowels(word, vowels, last) < vowels)
                return false;
            // The indices run in opposite directions: for vowels = 3, last[0] meets queryVowels[2]
            // and last[2] meets queryVowels[0].
            for (std::size_t k = 0; k < vowels; ++k)
                if (last[k] != queryVowels[vowels - 1 - k].Id)
                    return false;
        } else if (!sound::VowelsRhyme(querySounds, sound::HungarianSounds(word), vowels)) {
            return false;
        }
        return matcher.Matches(word);
    });
}

void RunSoundSearch(TSearchWindow &window, const TWordListOpener &open, const sound::TPronunciations &pronunciations)
{
    const std::string query = window.Query();
    const std::size_t queryEntry = FindEntry(pronunciations, query);
    // A query with no pronunciation falls back to the plain letter search.
    if (queryEntry == pronunciations.Count())
        return RunSearch(window, open);
    const std::vector<std::string_view> queryCodes = pronunciations.Codes(queryEntry);

    // The words that rhyme, and their last bytes: most words of the list
    // end otherwise and need no look-up.
    std::unordered_set<std::string_view> rhymes;
    std::array<bool, 256> rhymeEnds{};
    for (std::size_t entry = 0; entry < pronunciations.Count(); ++entry) {
        const std::string_view all = pronunciations.AllCodes(entry);
        // Each entry's codes are separated by spaces; once no space remains, end becomes
        // all.size() and start passes the end, so an entry with one pronunciation is checked once.
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(' ', start), all.size());
            const std::string_view codes = all.substr(start, end - start);
            if (std::any_of(queryCodes.begin(), queryCodes.end(),
                            [&](std::string_view own) { return sound::PerfectRhyme(own, codes); })) {
                rhymes.insert(pronunciations.Word(entry));
                rhymeEnds[static_cast<unsigned char>(pronunciations.Word(entry).back())] = true;
                break;
            }
            start = end + 1;
        }
    }

    const TSearchSettings settings = window.Settings();
    const TWordMatcher inWindow(query, LengthOnly(settings));
    const TWordMatcher byLetters(query, settings);
    RunWordByWord(window, open, [&](std::string_view word) {
        // The last-byte table rules most words out before the set lookup. A rhyme only has to fit
        // the length window, while a word in the table that does not rhyme is refused even if its
        // letters match; only words absent from the table as written go by the letter rule.
        if (!word.empty() && rhymeEnds[static_cast<unsigned char>(word.back())] && rhymes.contains(word))
            return inWindow.Matches(word);
        return byLetters.Matches(word) && pronunciations.Find(word) == pronunciations.Count();
    });
}

std::vector<sound::TPronunciation> PronunciationsOf(const sound::TPronunciations &pronunciations, std::string_view word)
{
    const std::size_t entry = FindEntry(pronunciations, word);
    if (entry == pronunciations.Count())
        return {};
    return Parsed(pronunciations, entry);
}

sound::TRhymeStrength HungarianStrength(const sound::TSounds &query, std::string_view word)
{
    return sound::CommonEnding(query, sound::HungarianSounds(word));
}

sound::TRhymeStrength AssonanceStrength(const sound::TSounds &query, std::string_view word, std::size_t vowels)
{
    return {false, 0, sound::MatchingConsonants(query, sound::HungarianSounds(word), vowels)};
}

sound::TRhymeStrength EnglishStrength(const sound::TPronunciations &pronunciations,
                                      const std::vector<sound::TPronunciation> &query, std::string_view queryText,
                                      std::string_view word)
{
    const std::vector<sound::TPronunciation> own = PronunciationsOf(pronunciations, word);
    // If either side has no pronunciation, strength falls back to the common ending of their
    // letter sounds.
    if (query.empty() || own.empty())
        return sound::CommonEnding(sound::LetterSounds(queryText), sound::LetterSounds(word));
    sound::TRhymeStrength best;
    // Every pair is tried: two query pronunciations against three of the word give six, and the
    // greatest strength wins, with Perfect set by PerfectRhyme.
    for (const sound::TPronunciation &a : query)
        for (const sound::TPronunciation &b : own) {
            sound::TRhymeStrength strength = sound::CommonEnding(a.Sounds, b.Sounds);
            strength.Perfect = sound::PerfectRhyme(a, b);
            best = std::max(best, strength);
        }
    return best;
}

} // namespace zengero::cli
