#include "window/win32/WideText.h"

#include "os/TextCodec.h"

#include <climits>
#include <stdexcept>

namespace zengero {

namespace {

constexpr UINT kWordListCodePage = 1250;

std::wstring ToWide(std::string_view text, UINT codePage)
{
    if (text.empty())
        return {};
    if (text.size() > INT_MAX)
        throw std::length_error("Text too long to convert");
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace

std::wstring Wide(std::string_view utf8)
{
    return ToWide(utf8, CP_UTF8);
}

std::string Utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    if (wide.size() > INT_MAX)
        throw std::length_error("Text too long to convert");
    const int size = static_cast<int>(wide.size());
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, out.data(), length, nullptr, nullptr);
    return out;
}

std::wstring WordToWide(std::string_view word)
{
    // Every byte of Windows-1250 has a character, so no word is lost.
    return ToWide(word, kWordListCodePage);
}

std::string WideToWord(std::wstring_view wide)
{
    // The codec takes care of what 1250 cannot hold, surrogate pairs included.
    return os::UnicodeToAnsi(Utf8(wide));
}

std::wstring WindowText(HWND window)
{
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = ::GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

} // namespace zengero
