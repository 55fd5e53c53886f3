/*
 * Picks and runs the search for the sound options. It checks that the query has enough vowels for
 * assonance and opens the pronunciation file only when an English rule or order needs it. When
 * ordering is asked, it wraps the window in a strength-ordering window with a matching measure. It
 * then dispatches to the assonance, sound or plain search.
 */
#include "cli/SoundOptions.h"

#include "cli/SoundSearch.h"
#include "cli/StrengthOrderWindow.h"
#include "os/ProgramDirectory.h"
#include "os/Translation.h"
#include "sound/HungarianSounds.h"

#include <memory>
#include <optional>

namespace zengero::cli {

namespace {

bool IsEnglish(const TCommandLine &line)
{
    return line.Sound || (!line.WordList && line.Dictionary == EnglishDictionary());
}

} // namespace

void RunSoundOptions(const TCommandLine &line, TSearchWindow &window, const TWordListOpener &open)
{
    const std::string query = window.Query();
    const auto vowels = static_cast<std::size_t>(line.Assonance);
    const sound::TSounds querySounds = sound::HungarianSounds(query);
    // Example: --assonance 3 with a two-vowel query finds only two vowels, so the query is
    // rejected before any list is read.
    if (vowels > 0 && sound::LastVowels(querySounds, vowels).size() < vowels)
        throw EQueryError(os::FillIn(vowels == 1
                                         ? os::Translate("--assonance %s needs a QUERY with at least %s vowel")
                                         : os::Translate("--assonance %s needs a QUERY with at least %s vowels"),
                                     {std::to_string(vowels), std::to_string(vowels)}));

    std::optional<sound::TPronunciations> pronunciations;
    // Needed by the English rule and the English order, not by assonance.
    if (line.Sound || (line.OrderByStrength && vowels == 0 && IsEnglish(line)))
        pronunciations = sound::TPronunciations::Open(ProgramDirectory() + std::string(sound::kPronunciationFileName));

    TSearchWindow *target = &window;
    std::unique_ptr<TStrengthOrderWindow> ordered;
    if (line.OrderByStrength) {
        TStrengthMeasure measure;
        // Assonance takes precedence over pronunciations, which take precedence over the Hungarian
        // letter-sound measure.
        if (vowels > 0) {
            measure = [&](std::string_view word) { return AssonanceStrength(querySounds, word, vowels); };
        } else if (pronunciations) {
            // The query's own pronunciations are looked up once, when the measure is made, not for
            // every word.
            measure = [&, own = PronunciationsOf(*pronunciations, query)](std::string_view word) {
                return EnglishStrength(*pronunciations, own, query, word);
            };
        } else {
            measure = [&](std::string_view word) { return HungarianStrength(querySounds, word); };
        }
        ordered = std::make_unique<TStrengthOrderWindow>(window, std::move(measure));
        target = ordered.get();
    }

    // Assonance wins over --sound; whenever the --sound branch is reached, pronunciations was
    // opened above, so the dereference has a value.
    if (vowels > 0)
        RunAssonanceSearch(*target, open, vowels);
    else if (line.Sound)
        RunSoundSearch(*target, open, *pronunciations);
    else
        RunSearch(*target, open);
}

} // namespace zengero::cli
