// The matcher on a query, a word and settings from the input, against the
// plain model of the matching rules; and the line filter that lets a search
// pass lines unread must never reject a hit, and its two forms must agree.

#include "Disagreement.h"
#include "search/LineFilter.h"
#include "search/WordMatching.h"
#include "tests/support/MatchingModel.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

using namespace zengero;
using namespace zengero::fuzzing;
using namespace zengero::testing_support;

namespace {

// Mostly the values a window allows and a little around them, sometimes the
// ends of the 32-bit range, sometimes anything.
std::int32_t Setting(FuzzedDataProvider &input)
{
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: return kMin;
    case 1: return kMax;
    case 2: return input.ConsumeIntegral<std::int32_t>();
    default: return input.ConsumeIntegralInRange(-3, 120);
    }
}

std::string Settings(const TSearchSettings &s)
{
    return "suffix " + std::to_string(s.SuffixLetters) + ", percent " + std::to_string(s.MatchPercent) + ", min "
           + std::to_string(s.MinLength) + ", max " + std::to_string(s.MaxLength);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    TSearchSettings settings;
    settings.SuffixLetters = Setting(input);
    settings.MatchPercent = Setting(input);
    settings.MinLength = Setting(input);
    settings.MaxLength = Setting(input);
    const std::string query = input.ConsumeRandomLengthString(200);
    const std::string word = input.ConsumeRemainingBytesAsString();
    const auto where = [&] { return "query " + Shown(query) + ", word " + Shown(word) + ", " + Settings(settings); };

    const bool expected = ModelMatches(word, query, settings);
    if (WordMatches(word, query, settings) != expected)
        Disagreement(std::string("WordMatches says ") + (expected ? "no" : "yes") + ": " + where());
    const TWordMatcher matcher(query, settings);
    if (matcher.Matches(word) != expected)
        Disagreement(std::string("TWordMatcher says ") + (expected ? "no" : "yes") + ": " + where());

    const TLineFilter filter = matcher.LineFilter();
    if (expected && !filter.MayPass(word))
        Disagreement("the line filter rejects a hit: " + where());
    // The buffer form reads a few bytes before the line: here bytes of the
    // query, as in a buffer they would be those of the lines before.
    std::string buffer(TLineFilter::kBytesRead, '\n');
    buffer.replace(0, std::min(query.size(), buffer.size()), query, 0, buffer.size());
    buffer += word;
    const std::string_view line(buffer.data() + TLineFilter::kBytesRead, word.size());
    if (filter.MayPassInBuffer(line) != filter.MayPass(word))
        Disagreement("the line filter's two forms disagree: " + where());
    return 0;
}
