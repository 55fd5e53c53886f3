#include "sound/EnglishMetre.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zengero::sound {

namespace {

bool IsStressedVowel(std::string_view codes, std::size_t i, char stress)
{
    return codes[i] >= 'A' && codes[i] <= 'O' && i + 1 < codes.size() && codes[i + 1] == stress;
}

bool IsVowel(std::string_view codes, std::size_t i)
{
    return IsStressedVowel(codes, i, '0') || IsStressedVowel(codes, i, '1') || IsStressedVowel(codes, i, '2');
}

// Calls `each` with every pronunciation of a word as the file writes them.
template <typename TEach> void ForEachPronunciation(std::string_view pronunciations, TEach each)
{
    while (!pronunciations.empty()) {
        const std::size_t space = pronunciations.find(' ');
        each(pronunciations.substr(0, space));
        pronunciations = space == std::string_view::npos ? std::string_view() : pronunciations.substr(space + 1);
    }
}

// Which totals the words can reach, one pronunciation a word: reached[n] is
// true when some choice sums `measure` to n. Totals above `limit` are
// dropped, as they can fit nothing.
template <typename TMeasure>
std::vector<bool> Reachable(std::span<const std::string_view> words, std::size_t limit, TMeasure measure)
{
    std::vector<bool> reached(limit + 1);
    reached[0] = true;
    for (const std::string_view word : words) {
        std::vector<bool> next(limit + 1);
        for (std::size_t at = 0; at <= limit; ++at) {
            if (!reached[at])
                continue;
            ForEachPronunciation(word, [&](std::string_view codes) {
                if (const auto to = measure(at, codes); to && *to <= limit)
                    next[*to] = true;
            });
        }
        reached = std::move(next);
    }
    return reached;
}

} // namespace

std::size_t EnglishSyllableCount(std::string_view codes)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < codes.size(); ++i)
        count += IsVowel(codes, i) ? 1 : 0;
    return count;
}

TMetre EnglishMetre(std::string_view codes)
{
    TMetre metre;
    for (std::size_t i = 0; i < codes.size(); ++i)
        if (IsVowel(codes, i))
            metre.push_back(IsStressedVowel(codes, i, '0') ? TSyllableWeight::Short : TSyllableWeight::Long);
    if (metre.size() == 1)
        metre[0] = TSyllableWeight::Either;
    return metre;
}

bool EnglishFitsMetre(std::span<const std::string_view> words, const TMetre &pattern)
{
    if (words.empty())
        return false;
    // A word's syllables fit the places of the pattern from where the words
    // before it ended.
    const std::vector<bool> reached =
        Reachable(words, pattern.size(), [&](std::size_t at, std::string_view codes) -> std::optional<std::size_t> {
            const TMetre metre = EnglishMetre(codes);
            if (metre.size() > pattern.size() - at)
                return std::nullopt;
            const auto place = pattern.begin() + static_cast<std::ptrdiff_t>(at);
            if (!MetreFits(TMetre(place, place + static_cast<std::ptrdiff_t>(metre.size())), metre))
                return std::nullopt;
            return at + metre.size();
        });
    return reached[pattern.size()];
}

bool EnglishFitsSyllables(std::span<const std::string_view> words, const TSyllableRange &range)
{
    if (words.empty())
        return false;
    // Only totals up to the range's end matter; no word has more syllables
    // than its pronunciations' letters.
    std::size_t letters = 0;
    for (const std::string_view word : words)
        letters += word.size();
    const std::size_t limit = std::min(range.Max, letters);
    const std::vector<bool> reached =
        Reachable(words, limit, [](std::size_t at, std::string_view codes) -> std::optional<std::size_t> {
            return at + EnglishSyllableCount(codes);
        });
    for (std::size_t n = range.Min; n <= limit; ++n)
        if (reached[n])
            return true;
    return false;
}

bool EnglishFitsMetre(std::string_view pronunciations, const TMetre &pattern)
{
    return EnglishFitsMetre(std::span<const std::string_view>(&pronunciations, 1), pattern);
}

bool EnglishFitsSyllables(std::string_view pronunciations, const TSyllableRange &range)
{
    return EnglishFitsSyllables(std::span<const std::string_view>(&pronunciations, 1), range);
}

} // namespace zengero::sound
