/*
 * Parses a numeric box's text by hand: blanks, sign and hex prefix are peeled off first. Then
 * either hex digits are read as an unsigned 32-bit pattern, or decimal digits are read in 64 bits
 * and range-checked.
 */
#include "window/IntegerText.h"

#include <limits>

namespace zengero {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = HexDigit(c);
        // Above 0x0FFFFFFF the next shift would lose the top digit, so a ninth significant digit
        // fails; leading zeros do not count.
        if (digit < 0 || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::optional<std::int64_t> ParseDecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Up to 2^31 is allowed so that "-2147483648" can still be negated into range.
        if (value > std::int64_t{1} << 31)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    // The prefixes' letter x in either case; no other byte folds.
    const auto startsWith = [&](std::string_view prefix) {
        if (text.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if ((text[i] == 'X' ? 'x' : text[i]) != prefix[i])
                return false;
        return true;
    };
    // "$" and "x" are tried before "0x". A prefix with no digits after it, such as "$", gives no
    // value.
    std::size_t hexPrefix = startsWith("$") || startsWith("x") ? 1 : startsWith("0x") ? 2 : 0;
    if (hexPrefix > 0) {
        const auto pattern = ParseHex(text.substr(hexPrefix));
        if (!pattern)
            return std::nullopt;
        const auto value = static_cast<std::int32_t>(*pattern);
        // Negation wraps in unsigned arithmetic: "-$1" gives 0xFFFFFFFF, which is -1, and
        // "$FFFFFFFF" is also -1.
        return negative ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value)) : value;
    }

    const auto magnitude = ParseDecimal(text);
    if (!magnitude)
        return std::nullopt;
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    // Only the top needs a check: the most negative value ParseDecimal lets through, -2^31, fits,
    // while "2147483648" exceeds the maximum.
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace zengero
