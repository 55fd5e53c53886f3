#pragma once

// Conversions between Unicode (UTF-8) and the single-byte code page that the
// word lists, the query and the hit list use (Windows-1250, the Hungarian
// ANSI code page).

#include <string>
#include <string_view>

namespace zengero::os {

// Letters with combining accents are composed first (CanonicalComposition.h),
// so a query typed in decomposed form finds what its composed form finds.
// Characters the code page cannot hold become '?', as Windows does; so do
// bytes that are not valid UTF-8.
std::string UnicodeToAnsi(std::string_view utf8);

// Every byte has a character, so any word list can be shown.
std::string AnsiToUnicode(std::string_view ansi);

// System messages and paths (the system's own narrow encoding) to UTF-8.
std::string NativeToUnicode(std::string_view native);

} // namespace zengero::os
