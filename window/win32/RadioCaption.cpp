#include "window/win32/RadioCaption.h"

#include "window/win32/WideText.h"

#include <algorithm>
#include <string>

namespace zengero {

namespace {

int TextWidth(HWND button, HFONT font, const std::wstring &text)
{
    HDC dc = ::GetDC(button);
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    ::SelectObject(dc, old);
    ::ReleaseDC(button, dc);
    return extent.cx;
}

int AverageCharWidth(HWND button, HFONT font)
{
    HDC dc = ::GetDC(button);
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(button, dc);
    return metrics.tmAveCharWidth;
}

} // namespace

HFONT FitRadioCaption(HWND button, HFONT font, int rightEdge)
{
    const std::wstring text = WindowText(button);
    // The check mark, the gap after it (half a character, as the system's
    // buttons leave, on either side) and the focus frame.
    const int decoration =
        ::GetSystemMetrics(SM_CXMENUCHECK) + AverageCharWidth(button, font) + ::GetSystemMetrics(SM_CXEDGE) * 2;
    RECT bounds;
    ::GetWindowRect(button, &bounds);
    ::MapWindowPoints(nullptr, ::GetParent(button), reinterpret_cast<POINT *>(&bounds), 2);
    const int room = rightEdge - bounds.left;
    const int width = bounds.right - bounds.left;
    int needed = TextWidth(button, font, text) + decoration;
    HFONT narrowed = nullptr;
    if (needed > room) {
        // Narrower glyphs of the same face and height, one step at a time
        // from the ratio that should fit, until the caption fits.
        LOGFONTW shape{};
        ::GetObjectW(font, sizeof shape, &shape);
        const int average = AverageCharWidth(button, font);
        for (int charWidth = average * (room - decoration) / (needed - decoration); charWidth > 0; --charWidth) {
            shape.lfWidth = charWidth;
            HFONT candidate = ::CreateFontIndirectW(&shape);
            const int candidateNeeded = TextWidth(button, candidate, text) + decoration;
            if (candidateNeeded <= room || charWidth == 1) {
                narrowed = candidate;
                needed = std::min(candidateNeeded, room);
                break;
            }
            ::DeleteObject(candidate);
        }
        if (narrowed)
            ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(narrowed), FALSE);
    }
    const int fitted = std::min(std::max(width, needed), room);
    if (fitted != width)
        ::SetWindowPos(button, nullptr, 0, 0, fitted, bounds.bottom - bounds.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return narrowed;
}

} // namespace zengero
