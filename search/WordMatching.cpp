#include "search/WordMatching.h"

#include "search/Rounding.h"

#include <algorithm>

namespace zengero {

namespace {

std::array<bool, 256> ByteSet(std::string_view text)
{
    std::array<bool, 256> set{};
    for (const char c : text)
        set[static_cast<unsigned char>(c)] = true;
    return set;
}

std::size_t CountBytesIn(std::string_view word, const std::array<bool, 256> &set)
{
    std::size_t count = 0;
    for (const char c : word)
        count += set[static_cast<unsigned char>(c)];
    return count;
}

std::int64_t Percent(std::size_t matching, std::size_t queryLength)
{
    return static_cast<std::int64_t>(RoundHalfEven(std::uint64_t(matching) * 100, queryLength));
}

} // namespace

bool WordMatches(std::string_view word, std::string_view query, const TSearchSettings &settings)
{
    return TWordMatcher(query, settings).Matches(word);
}

TWordMatcher::TWordMatcher(std::string_view query, const TSearchSettings &settings)
    : query_(query), settings_(settings), inQuery_(ByteSet(query))
{
}

bool TWordMatcher::Matches(std::string_view word) const
{
    if (query_.empty())
        return false;
    // L is the length minus one: the window admits MinLength+1 to MaxLength+1 bytes.
    const auto l = static_cast<std::int64_t>(word.size()) - 1;
    if (l < settings_.MinLength || l > settings_.MaxLength)
        return false;
    // Both thresholds must hold, so the cheap suffix test goes first: it
    // usually fails at the last byte.
    if (settings_.SuffixLetters > 0) {
        const auto needed = static_cast<std::size_t>(settings_.SuffixLetters);
        if (needed > word.size() || needed > query_.size())
            return false;
        // From the last byte backwards: most words differ there already,
        // which a library compare from the front would not exploit.
        if (!std::equal(word.rbegin(), word.rbegin() + needed, query_.rbegin()))
            return false;
    }
    if (settings_.MatchPercent <= 0)
        return true;
    return Percent(CountBytesIn(word, inQuery_), query_.size()) >= settings_.MatchPercent;
}

TLineFilter TWordMatcher::LineFilter() const
{
    if (query_.empty())
        return TLineFilter::Nothing();
    // The window on L, the length minus one, as a window on the length.
    const std::int64_t minLength = std::max<std::int64_t>(0, std::int64_t{settings_.MinLength} + 1);
    const std::int64_t maxLength = std::int64_t{settings_.MaxLength} + 1;
    if (maxLength < minLength)
        return TLineFilter::Nothing();
    std::string_view ending;
    if (settings_.SuffixLetters > 0) {
        const auto needed = static_cast<std::size_t>(settings_.SuffixLetters);
        if (needed > query_.size())
            return TLineFilter::Nothing();
        ending = query_.substr(query_.size() - needed);
    }
    return TLineFilter(static_cast<std::size_t>(minLength), static_cast<std::size_t>(maxLength), ending);
}

} // namespace zengero
