// The numeric boxes' text from the input, read, stepped and clamped on
// leaving, against a plain model of the rules: leading blanks, one sign,
// then decimal digits, or hexadecimal ones after "$", "x" or "0x" (the
// letter in either case), within 32 bits; anything else is no number and
// reads as the box's minimum.

#include "Disagreement.h"
#include "window/IntegerText.h"
#include "window/SpinEditRules.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace zengero;
using namespace zengero::fuzzing;

namespace {

// Kept as 64-bit so the range check on the 64-bit value compares without narrowing.
constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();

bool IsDecimal(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    const std::string digits = "0123456789abcdef";
    const std::string upper = "0123456789ABCDEF";
    const std::size_t lower = digits.find(c);
    // When c is in neither string, npos converts to -1, which the caller reads as no digit.
    return static_cast<int>(lower != std::string::npos ? lower : upper.find(c));
}

std::optional<std::int32_t> ModelInteger(std::string text)
{
    // All-blank text is erased whole, leaves no digits and reads as no number.
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    std::int64_t sign = 1;
    // Only one sign is taken; in "--5" the second '-' fails as a digit.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        text.erase(0, 1);
    }
    std::size_t prefix = 0;
    // "0x1F" matches none of the one-character prefixes, so it gets prefix 2; a lone "0" keeps
    // prefix 0 and is decimal.
    if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X"))
        prefix = 1;
    else if (text.starts_with("0x") || text.starts_with("0X"))
        prefix = 2;
    const std::string digits = text.substr(prefix);
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = prefix > 0 ? HexValue(c) : IsDecimal(c) ? c - '0' : -1;
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * (prefix > 0 ? 16 : 10) + digit;
        // Stopping once above 2^32 keeps long digit strings from overflowing 64 bits; nothing that
        // large is accepted anyway.
        if (magnitude > (std::int64_t{1} << 32))
            return std::nullopt;
    }
    if (prefix > 0) {
        // Eight hexadecimal digits at most: a 32-bit pattern, negated as one.
        if (magnitude > 0xFFFFFFFF)
            return std::nullopt;
        // The sign applies to the 32-bit pattern: "-$1" gives 0 - 1, pattern 0xFFFFFFFF, value -1;
        // "$FFFFFFFF" is also -1, and "-$80000000" is INT32_MIN.
        const auto pattern = static_cast<std::uint32_t>(sign < 0 ? 0 - magnitude : magnitude);
        return static_cast<std::int32_t>(pattern);
    }
    const std::int64_t value = sign * magnitude;
    // Decimal text must fit as a signed value: "-2147483648" is accepted, "2147483648" is not.
    if (value < kMin32 || value > kMax32)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string Shown(const std::optional<std::string> &text)
{
    return text ? fuzzing::Shown(*text) : "nothing";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    // A range as the form gives them: the minimum not above the maximum.
    const bool smallRange = input.ConsumeBool();
    // The small range makes the bounds, and texts just past them, likely to be hit; the swap keeps
    // low no greater than high.
    std::int32_t low = smallRange ? input.ConsumeIntegralInRange(-5, 60) : input.ConsumeIntegral<std::int32_t>();
    std::int32_t high = smallRange ? input.ConsumeIntegralInRange(-5, 60) : input.ConsumeIntegral<std::int32_t>();
    if (low > high)
        std::swap(low, high);
    const TSpinRange range{low, high, low};
    // Mostly a single step either way, sometimes any int, including its extremes.
    const int steps = input.ConsumeBool() ? (input.ConsumeBool() ? 1 : -1) : input.ConsumeIntegral<int>();
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto where = [&] {
        return "text " + fuzzing::Shown(text) + ", range " + std::to_string(low) + " to " + std::to_string(high);
    };

    const std::optional<std::int32_t> expected = ModelInteger(text);
    const std::optional<std::int32_t> parsed = ParseInteger(text);
    if (parsed != expected)
        Disagreement("ParseInteger gives " + (parsed ? std::to_string(*parsed) : "nothing") + " instead of "
                     + (expected ? std::to_string(*expected) : "nothing") + ": " + where());

    // Text that is no number reads as the box's minimum.
    const std::int32_t value = expected.value_or(low);
    if (SpinValue(text, range) != value)
        Disagreement("SpinValue is not " + std::to_string(value) + ": " + where());

    const std::optional<std::string> leaving = TextOnLeaving(text, range);
    // Leaving changes the text only when the value is out of range, and then to the nearer bound:
    // for a range of 0 to 10, "15" becomes "10", while "abc" reads as 0 and stays.
    const std::optional<std::string> expectedLeaving =
        value >= low && value <= high ? std::nullopt : std::optional(std::to_string(value < low ? low : high));
    if (leaving != expectedLeaving)
        Disagreement("leaving the box shows " + Shown(leaving) + " instead of " + Shown(expectedLeaving) + ": "
                     + where());

    // In 64 bits, value + steps cannot overflow: INT32_MAX plus INT_MAX still fits before the
    // clamp.
    const std::int64_t stepped = std::clamp<std::int64_t>(std::int64_t{value} + steps, low, high);
    const std::string shown = SteppedText(text, range, steps);
    if (shown != std::to_string(stepped))
        Disagreement("stepping by " + std::to_string(steps) + " shows " + fuzzing::Shown(shown) + ": " + where());
    return 0;
}
