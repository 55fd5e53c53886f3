/*
 * Reads the --syllables option: one count, or two joined by a dash, each a plain decimal of at
 * least 1. Every refusal throws ESyllableRangeError quoting the whole text, not only the bad half.
 */
#include "sound/SyllableRange.h"

#include "os/Translation.h"

#include <charconv>
#include <string>

namespace zengero::sound {

namespace {

// `message` is a translated text whose %s is the text refused.
[[noreturn]] void Refuse(const std::string &message, std::string_view text)
{
    throw ESyllableRangeError(os::FillIn(message, {std::string(text)}));
}

std::size_t Syllables(std::string_view digits, std::string_view text)
{
    std::size_t value = 0;
    const char *end = digits.data() + digits.size();
    // from_chars accepts no sign or blank and reports overflow as an error, and stop != end
    // refuses trailing characters such as "3a".
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end)
        Refuse(os::Translate("needs a number of syllables such as 3 or a range such as 2-4, not \"%s\""), text);
    if (value == 0)
        Refuse(os::Translate("needs at least 1 syllable, not \"%s\""), text);
    return value;
}

} // namespace

TSyllableRange ParseSyllableRange(std::string_view text)
{
    // Only the first dash splits, so "2-3-4" fails on "3-4", and "-4" fails on its empty first
    // half.
    const std::size_t dash = text.find('-');
    TSyllableRange range;
    range.Min = Syllables(text.substr(0, dash), text);
    range.Max = dash == std::string_view::npos ? range.Min : Syllables(text.substr(dash + 1), text);
    if (range.Min > range.Max)
        Refuse(os::Translate("needs the smaller number first, such as 2-4, not \"%s\""), text);
    return range;
}

} // namespace zengero::sound
