#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Conversions between UTF-16, which the W functions take, and the single-byte
// and UTF-8 texts of the program. Windows only.
namespace zengero::os {

// The word lists are Windows-1250 whatever the system's code page, so the
// query and the hits convert with that code page named, not the ANSI one.
inline constexpr UINT kWordListCodePage = 1250;

std::wstring ToWide(std::string_view text, UINT codePage);

// Into a single-byte code page without "best fit" look-alikes: a character it
// cannot hold becomes '?'.
std::string FromWide(std::wstring_view wide, UINT codePage);

} // namespace zengero::os
