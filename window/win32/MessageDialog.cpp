#include "window/win32/MessageDialog.h"

#include "window/win32/Scale.h"
#include "window/win32/TextWidth.h"
#include "window/win32/WideText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zengero {

namespace {

// Spacing at 96 dots per inch, as the system's message boxes space theirs.
constexpr int kMargin = 12;
constexpr int kIconGap = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
// A text never makes the box wider than this share of the screen's work area.
constexpr int kMaxWidthPercent = 75;

struct TDialogState {
    const TMessageBoxContent *Content;
    HWND Owner;
    HFONT Font = nullptr;
};

// An empty dialog with its title; the controls come in WM_INITDIALOG, laid
// out in pixels.
std::vector<WORD> DialogTemplate(const std::wstring &title)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto *dialog = reinterpret_cast<DLGTEMPLATE *>(words.data());
    dialog->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    dialog->dwExtendedStyle = WS_EX_DLGMODALFRAME;
    words.push_back(0); // no menu
    words.push_back(0); // the dialog class
    words.insert(words.end(), title.begin(), title.end());
    words.push_back(0);
    return words;
}

HFONT MessageFont()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return ::CreateFontIndirectW(&metrics.lfMessageFont);
}

// The extent of the text: each line as wide as it is, wrapped only beyond
// `maxWidth`.
SIZE TextExtent(HWND dialog, HFONT font, const std::wstring &text, int maxWidth, bool &wrap)
{
    HDC dc = ::GetDC(dialog);
    HGDIOBJ old = ::SelectObject(dc, font);
    constexpr UINT kFormat = DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT;
    RECT bounds{0, 0, 0, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, kFormat);
    wrap = bounds.right > maxWidth;
    if (wrap) {
        bounds = {0, 0, maxWidth, 0};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds, kFormat | DT_WORDBREAK);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(dialog, dc);
    return {bounds.right, bounds.bottom};
}

// The outer width that shows the whole title in the bold caption font beside
// the system menu's icon and four caption buttons; half the title's width
// again leaves room for a window manager's own, larger title font.
int WidthForTitle(HWND dialog, const std::wstring &title)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    metrics.lfCaptionFont.lfWeight = std::max<LONG>(metrics.lfCaptionFont.lfWeight, FW_BOLD);
    HFONT font = ::CreateFontIndirectW(&metrics.lfCaptionFont);
    const int titleWidth = TextWidth(dialog, font, title);
    ::DeleteObject(font);
    return titleWidth * 3 / 2 + 4 * ::GetSystemMetrics(SM_CXSIZE) + ::GetSystemMetrics(SM_CXSMICON)
           + 4 * ::GetSystemMetrics(SM_CXFIXEDFRAME);
}

HWND CreateDialogChild(HWND dialog, const wchar_t *className, const wchar_t *text, DWORD style, int id, HFONT font)
{
    HWND child =
        ::CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, dialog,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

void LayOut(HWND dialog, TDialogState &state)
{
    const TScale scale(ScreenDpi());
    const std::wstring text = Wide(state.Content->Text);
    const std::wstring title = Wide(state.Content->Title);
    state.Font = MessageFont();

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(state.Owner ? state.Owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    const int workWidth = work.right - work.left;

    const bool stop = state.Content->Icon == TMessageBoxIcon::Stop;
    const SIZE icon = stop ? SIZE{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)} : SIZE{0, 0};
    const int textLeft = scale(kMargin) + (stop ? icon.cx + scale(kIconGap) : 0);
    bool wrap = false;
    const SIZE extent =
        TextExtent(dialog, state.Font, text, workWidth * kMaxWidthPercent / 100 - textLeft - scale(kMargin), wrap);
    const int buttonWidth = scale(kButtonWidth);
    const int buttonHeight = scale(kButtonHeight);
    const int bodyHeight = std::max<int>(extent.cy, icon.cy);

    RECT outer{0, 0, std::max<int>(textLeft + extent.cx, scale(kMargin) + buttonWidth) + scale(kMargin),
               scale(kMargin) + bodyHeight + scale(kMargin) + buttonHeight + scale(kMargin)};
    ::AdjustWindowRectEx(&outer, static_cast<DWORD>(::GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongW(dialog, GWL_EXSTYLE)));
    int width = std::max<int>(outer.right - outer.left, WidthForTitle(dialog, title));
    const int height = outer.bottom - outer.top;
    ::SetWindowPos(dialog, nullptr, work.left + (workWidth - width) / 2,
                   work.top + (work.bottom - work.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    ::GetClientRect(dialog, &client);

    const int top = scale(kMargin);
    if (stop) {
        HWND iconControl = CreateDialogChild(dialog, L"STATIC", nullptr, SS_ICON, -1, state.Font);
        ::SendMessageW(iconControl, STM_SETICON, reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_ERROR)), 0);
        ::SetWindowPos(iconControl, nullptr, scale(kMargin), top, icon.cx, icon.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const DWORD textStyle = SS_LEFT | SS_NOPREFIX | (wrap ? 0 : SS_LEFTNOWORDWRAP);
    HWND textControl = CreateDialogChild(dialog, L"STATIC", text.c_str(), textStyle, -1, state.Font);
    // A one-line text sits beside the icon's middle.
    const int textTop = top + (bodyHeight - extent.cy) / 2;
    ::SetWindowPos(textControl, nullptr, textLeft, textTop, extent.cx, extent.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    HWND ok = CreateDialogChild(dialog, L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, state.Font);
    ::SetWindowPos(ok, nullptr, (client.right - buttonWidth) / 2, top + bodyHeight + scale(kMargin), buttonWidth,
                   buttonHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetFocus(ok);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        LayOut(dialog, *reinterpret_cast<TDialogState *>(lParam));
        return FALSE; // the focus is set: on OK
    case WM_COMMAND:
        // Escape and the close box send IDCANCEL; both close the box as OK does.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            ::EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

// The other windows of the thread take no input while the box is shown;
// the dialog disables its owner itself.
BOOL CALLBACK DisableOtherWindow(HWND window, LPARAM disabled)
{
    auto &list = *reinterpret_cast<std::vector<HWND> *>(disabled);
    if (window != list.front() && ::IsWindowEnabled(window)) {
        ::EnableWindow(window, FALSE);
        list.push_back(window);
    }
    return TRUE;
}

} // namespace

void ShowMessageDialog(HWND owner, const TMessageBoxContent &content)
{
    TDialogState state{&content, owner};
    std::vector<WORD> dialog = DialogTemplate(Wide(content.Title));
    std::vector<HWND> disabled{owner};
    ::EnumThreadWindows(::GetCurrentThreadId(), DisableOtherWindow, reinterpret_cast<LPARAM>(&disabled));
    if (content.Icon == TMessageBoxIcon::Stop)
        ::MessageBeep(MB_ICONERROR);
    const INT_PTR result =
        ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE *>(dialog.data()),
                                  owner, DialogProc, reinterpret_cast<LPARAM>(&state));
    // The controls used the font until the box was gone with them.
    if (state.Font)
        ::DeleteObject(state.Font);
    // A box that could not be made says its text all the same, in the
    // system's own box.
    if (result <= 0) {
        const UINT icon = content.Icon == TMessageBoxIcon::Stop ? MB_ICONERROR : 0;
        ::MessageBoxW(owner, Wide(content.Text).c_str(), Wide(content.Title).c_str(), MB_OK | icon);
    }
    for (auto window = disabled.begin() + 1; window != disabled.end(); ++window)
        ::EnableWindow(*window, TRUE);
}

} // namespace zengero
