/*
 * Converts between byte texts in a named code page and UTF-16 with the system's two-pass calls:
 * the first pass asks for the length, and the second fills a string of exactly that size.
 */
#include "os/win32/WideConversion.h"

#include <climits>
#include <stdexcept>

namespace zengero::os {

std::wstring ToWide(std::string_view text, UINT codePage)
{
    // Empty input returns at once, because the system call would report a zero-length input as a
    // failure.
    if (text.empty())
        return {};
    // The system's conversions count in int; no query or word comes near.
    if (text.size() > INT_MAX)
        throw std::length_error("Text too long to convert");
    // The cast keeps the value, since larger sizes were turned away just above.
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(std::wstring_view wide, UINT codePage)
{
    if (wide.empty())
        return {};
    if (wide.size() > INT_MAX)
        throw std::length_error("Text too long to convert");
    // UTF-8 takes neither flags nor a default character.
    const bool singleByte = codePage != CP_UTF8;
    const DWORD flags = singleByte ? WC_NO_BEST_FIT_CHARS : 0;
    const char *fallback = singleByte ? "?" : nullptr;
    // The cast keeps the value, since larger sizes were turned away just above.
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, out.data(), length, fallback, nullptr);
    return out;
}

} // namespace zengero::os
