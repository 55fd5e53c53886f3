#include "sound/SyllableRange.h"

#include <charconv>
#include <string>

namespace zengero::sound {

namespace {

[[noreturn]] void Refuse(std::string_view needs, std::string_view text)
{
    std::string message = "needs ";
    message.append(needs).append(", not \"").append(text).append("\"");
    throw ESyllableRangeError(message);
}

std::size_t Syllables(std::string_view digits, std::string_view text)
{
    std::size_t value = 0;
    const char *end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end)
        Refuse("a number of syllables such as 3 or a range such as 2-4", text);
    if (value == 0)
        Refuse("at least 1 syllable", text);
    return value;
}

} // namespace

TSyllableRange ParseSyllableRange(std::string_view text)
{
    const std::size_t dash = text.find('-');
    TSyllableRange range;
    range.Min = Syllables(text.substr(0, dash), text);
    range.Max = dash == std::string_view::npos ? range.Min : Syllables(text.substr(dash + 1), text);
    if (range.Min > range.Max)
        Refuse("the smaller number first, such as 2-4", text);
    return range;
}

} // namespace zengero::sound
