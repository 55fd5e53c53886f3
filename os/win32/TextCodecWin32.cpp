#include "os/win32/TextCodecWin32.h"

#include "os/CanonicalComposition.h"
#include "os/TextCodec.h"
#include "os/win32/WideConversion.h"

#include <windows.h>

namespace zengero::os {

namespace {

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

std::string WideToAnsi(std::wstring_view text)
{
    std::wstring wide(text);
    ReplaceSurrogatePairs(wide);
    ComposeCanonically(wide);
    return FromWide(wide, kWordListCodePage);
}

std::string UnicodeToAnsi(std::string_view utf8)
{
    // Malformed UTF-8 decodes to U+FFFD, which no ANSI code page holds.
    return WideToAnsi(ToWide(utf8, CP_UTF8));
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
