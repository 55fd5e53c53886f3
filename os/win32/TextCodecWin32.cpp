#include "os/TextCodec.h"

#include <windows.h>

#include <climits>
#include <stdexcept>

namespace zengero::os {

namespace {

// The word lists are Windows-1250 whatever the system's code page, so the
// query and the hits convert with that code page named, not the ANSI one.
constexpr UINT kWordListCodePage = 1250;

std::wstring ToWide(std::string_view text, UINT codePage)
{
    if (text.empty())
        return {};
    // The system's conversions count in int; no query or word comes near.
    if (text.size() > INT_MAX)
        throw std::length_error("Text too long to convert");
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(const std::wstring &wide, UINT codePage)
{
    if (wide.empty())
        return {};
    // No "best fit" look-alikes in the single-byte code page: a character it cannot
    // hold becomes '?'. UTF-8 takes neither flags nor a default character.
    const bool ansi = codePage != CP_UTF8;
    const DWORD flags = ansi ? WC_NO_BEST_FIT_CHARS : 0;
    const char *fallback = ansi ? "?" : nullptr;
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, fallback, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, out.data(), length, fallback, nullptr);
    return out;
}

// No ANSI code page holds a character beyond the first 65536; each such
// pair of UTF-16 halves stands for one character, so it becomes one U+FFFD.
void ReplaceSurrogatePairs(std::wstring &wide)
{
    std::size_t out = 0;
    for (std::size_t in = 0; in < wide.size(); ++in, ++out) {
        const bool pair = IS_HIGH_SURROGATE(wide[in]) && in + 1 < wide.size() && IS_LOW_SURROGATE(wide[in + 1]);
        wide[out] = pair ? L'\xFFFD' : wide[in];
        in += pair ? 1 : 0;
    }
    wide.resize(out);
}

} // namespace

std::string UnicodeToAnsi(std::string_view utf8)
{
    // Malformed UTF-8 decodes to U+FFFD, which no ANSI code page holds.
    std::wstring wide = ToWide(utf8, CP_UTF8);
    ReplaceSurrogatePairs(wide);
    return FromWide(wide, kWordListCodePage);
}

std::string AnsiToUnicode(std::string_view ansi)
{
    return FromWide(ToWide(ansi, kWordListCodePage), CP_UTF8);
}

std::string NativeToUnicode(std::string_view native)
{
    // Paths and system messages of the A functions are in the ANSI code page.
    return FromWide(ToWide(native, CP_ACP), CP_UTF8);
}

} // namespace zengero::os
