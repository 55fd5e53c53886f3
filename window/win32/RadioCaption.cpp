#include "window/win32/RadioCaption.h"

#include "window/win32/TextWidth.h"
#include "window/win32/WideText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace zengero {

namespace {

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

constexpr UINT_PTR kSubclassId = 4;

// Where the caption starts: after the check mark and half a character.
int CaptionLeft(HDC dc)
{
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc, &metrics);
    return ::GetSystemMetrics(SM_CXMENUCHECK) + (metrics.tmAveCharWidth + 1) / 2;
}

// The box the caption takes when drawn at `origin`: the text cell, widened
// where its glyphs reach beyond it, a pixel clear of them. A narrowed face's
// last glyph can reach past the width the system measures for the text.
RECT InkBox(HDC dc, const std::wstring &text, POINT origin, SIZE extent)
{
    RECT box{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy};
    const int margin = extent.cy;
    const int width = extent.cx + 2 * margin;
    const int height = extent.cy;
    if (text.empty() || width <= 0 || height <= 0)
        return box;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void *bits = nullptr;
    HDC memory = ::CreateCompatibleDC(dc);
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!memory || !bitmap || !bits) {
        if (bitmap)
            ::DeleteObject(bitmap);
        if (memory)
            ::DeleteDC(memory);
        return box;
    }
    HGDIOBJ oldBitmap = ::SelectObject(memory, bitmap);
    HGDIOBJ oldFont = ::SelectObject(memory, ::GetCurrentObject(dc, OBJ_FONT));
    RECT all{0, 0, width, height};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetBkMode(memory, TRANSPARENT);
    ::SetTextColor(memory, RGB(0, 0, 0));
    ::TextOutW(memory, margin, 0, text.c_str(), static_cast<int>(text.size()));
    ::GdiFlush();
    const auto *pixels = static_cast<const DWORD *>(bits);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != 0xFFFFFF) {
                box.left = std::min<LONG>(box.left, origin.x + x - margin - 1);
                box.right = std::max<LONG>(box.right, origin.x + x - margin + 2);
            }
    ::SelectObject(memory, oldFont);
    ::SelectObject(memory, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    return box;
}

void PaintCaption(HWND button, HDC dc)
{
    RECT client;
    ::GetClientRect(button, &client);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(button, WM_GETFONT, 0, 0));
    HGDIOBJ oldFont = font ? ::SelectObject(dc, font) : nullptr;
    // The parent gives the colours, as it does to the system's drawing.
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(
        ::GetParent(button), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button)));
    if (!brush)
        brush = ::GetSysColorBrush(COLOR_BTNFACE);
    const int left = CaptionLeft(dc);
    // Everything right of the check mark is the caption's: the system's
    // caption and focus frame are covered.
    RECT area{::GetSystemMetrics(SM_CXMENUCHECK), client.top, client.right, client.bottom};
    ::FillRect(dc, &area, brush);

    const std::wstring text = WindowText(button);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int top = (client.bottom - client.top - extent.cy) / 2;
    RECT caption{left, top, left + extent.cx, top + extent.cy};
    const LRESULT ui = ::SendMessageW(button, WM_QUERYUISTATE, 0, 0);
    ::SetBkMode(dc, TRANSPARENT);
    if (!::IsWindowEnabled(button))
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &caption,
                DT_SINGLELINE | DT_NOCLIP | ((ui & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0));
    if (::GetFocus() == button && !(ui & UISF_HIDEFOCUS)) {
        RECT frame = InkBox(dc, text, {left, top}, extent);
        ::InflateRect(&frame, 1, 1);
        ::IntersectRect(&frame, &frame, &client);
        ::DrawFocusRect(dc, &frame);
    }
    if (oldFont)
        ::SelectObject(dc, oldFont);
}

// The messages after which the system has drawn the button, or part of it,
// straight onto the screen.
bool SystemDrew(UINT message)
{
    switch (message) {
    case WM_PAINT:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_UPDATEUISTATE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_CAPTURECHANGED:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE: return true;
    default: return false;
    }
}

LRESULT CALLBACK CaptionProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        ::RemoveWindowSubclass(button, CaptionProc, kSubclassId);
    const LRESULT result = ::DefSubclassProc(button, message, wParam, lParam);
    if (message == WM_PRINTCLIENT) {
        PaintCaption(button, reinterpret_cast<HDC>(wParam));
    } else if (SystemDrew(message) && ::IsWindowVisible(button)) {
        if (HDC dc = ::GetDC(button)) {
            PaintCaption(button, dc);
            ::ReleaseDC(button, dc);
        }
    }
    return result;
}

} // namespace

void DrawOwnRadioCaption(HWND button)
{
    ::SetWindowSubclass(button, CaptionProc, kSubclassId, 0);
}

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
