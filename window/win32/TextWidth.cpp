/*
 * Measures one line of text in a given font through a window's DC, restoring the DC's font before
 * releasing it.
 */
#include "window/win32/TextWidth.h"

namespace zengero {

int TextWidth(HWND window, HFONT font, std::wstring_view text)
{
    HDC dc = ::GetDC(window);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(window, dc);
    return extent.cx;
}

} // namespace zengero
