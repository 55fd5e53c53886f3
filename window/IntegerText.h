#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zengero {

// Reads the text of a numeric box as a signed 32-bit integer: leading
// blanks, an optional sign, then decimal digits, or hexadecimal digits after
// "$", "x" or "0x" (eight at most, taken as a 32-bit pattern). Anything else,
// trailing blanks included, gives no value.
std::optional<std::int32_t> ParseInteger(std::string_view text);

} // namespace zengero
