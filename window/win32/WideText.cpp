#include "window/win32/WideText.h"

#include "os/win32/TextCodecWin32.h"
#include "os/win32/WideConversion.h"

namespace zengero {

std::wstring Wide(std::string_view utf8)
{
    return os::ToWide(utf8, CP_UTF8);
}

std::string Utf8(std::wstring_view wide)
{
    return os::FromWide(wide, CP_UTF8);
}

std::wstring WordToWide(std::string_view word)
{
    // Every byte of Windows-1250 has a character, so no word is lost.
    return os::ToWide(word, os::kWordListCodePage);
}

std::string WideToWord(std::wstring_view wide)
{
    // The codec takes care of what 1250 cannot hold, surrogate pairs included.
    return os::WideToAnsi(wide);
}

std::wstring WindowText(HWND window)
{
    // Short texts, the usual kind, in one message: each message to a
    // subclassed control costs Wine several trips to its server.
    constexpr int kShort = 256;
    wchar_t shortText[kShort];
    const int copied = ::GetWindowTextW(window, shortText, kShort);
    if (copied >= 0 && copied < kShort - 1)
        return std::wstring(shortText, static_cast<std::size_t>(copied));
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copiedAll = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copiedAll > 0 ? copiedAll : 0));
    return text;
}

} // namespace zengero
