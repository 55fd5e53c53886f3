/*
 * Turns a standard edit control into a single-line box by subclassing it. The subclass drops typed
 * carriage returns and line feeds, replaces the paste with one that keeps the clipboard text only
 * up to its first line break, and removes itself when the window is destroyed.
 */
#include "window/win32/EditBehaviour.h"

#include "window/HandlerCall.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace zengero {

namespace {

constexpr UINT_PTR kSubclassId = 1;

// Returns an empty text if the clipboard cannot be opened or holds no Unicode text; the clipboard
// is closed on every path that opened it.
std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    if (!::OpenClipboard(owner))
        return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
        if (const auto *chars = static_cast<const wchar_t *>(::GlobalLock(data))) {
            text = chars;
            ::GlobalUnlock(data);
        }
    }
    ::CloseClipboard();
    return text;
}

LRESULT CALLBACK SingleLineProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    switch (message) {
    case WM_PASTE: {
        // A read-only box ignores the paste.
        if (::GetWindowLongW(edit, GWL_STYLE) & ES_READONLY)
            return 0;
        // The work runs inside CallHandler, so a failure while copying the text goes to the error
        // box rather than out of the subclass procedure. For "ab\r\ncd", find_first_of gives 2 and
        // "ab" is inserted; with no break it gives npos, and min keeps the whole text.
        CallHandler([edit] {
            std::wstring text = ClipboardText(edit);
            // One line only: a line break ends what is pasted.
            text.resize(std::min(text.size(), text.find_first_of(L"\r\n")));
            ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
        });
        return 0;
    }
    case WM_CHAR:
        // Dropping the character before the edit control sees it is what keeps Enter from beeping.
        if (wParam == L'\r' || wParam == L'\n')
            return 0;
        break;
    case WM_NCDESTROY: ::RemoveWindowSubclass(edit, SingleLineProc, kSubclassId); break;
    }
    return ::DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace

void MakeSingleLineEdit(HWND edit)
{
    // 0 lifts the default limit of 32767 characters to the largest there is.
    ::SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    ::SetWindowSubclass(edit, SingleLineProc, kSubclassId, 0);
}

} // namespace zengero
