/*
 * Builds a numeric box from an edit control and an up-down control side by side, both children of
 * `parent`. The edit control is subclassed with `this` as its reference data, so arrow keys go to
 * Step and losing the focus goes to ClampOnLeaving. The up-down control carries `this` as a window
 * property, which the static HandleNotify looks up from the parent's notifications. The edit box's
 * text is the only value: Value, Step and the clamp all derive from it through the shared rules,
 * while the up-down's own position stays fixed.
 */
#include "window/win32/SpinEdit.h"

#include "window/SpinEditRules.h"
#include "window/win32/EditBehaviour.h"
#include "window/HandlerCall.h"
#include "window/win32/WideText.h"

#include <commctrl.h>

namespace zengero {

namespace {

constexpr UINT_PTR kSubclassId = 2;
constexpr wchar_t kOwnerProperty[] = L"ZengeroSpinEdit";

} // namespace

TSpinEdit::TSpinEdit(HWND parent, const RECT &bounds, int buttonWidth, const TSpinRange &range, int id, HFONT font)
    : range_(range)
{
    HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    const int editWidth = width - buttonWidth;
    // The edit box starts with the range's value as text.
    edit_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", Wide(SpinText(range.Value)).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
                              bounds.left, bounds.top, editWidth, height, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    ::SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    MakeSingleLineEdit(edit_);
    ::SetWindowSubclass(edit_, EditProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));

    // The pair fills the box's bounds. The up-down control sets no number
    // of its own.
    upDown_ = ::CreateWindowExW(0, UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, bounds.left + editWidth,
                                bounds.top, buttonWidth, height, parent, nullptr, instance, nullptr);
    ::SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    ::SendMessageW(upDown_, UDM_SETRANGE32, 0, 100);
    ::SendMessageW(upDown_, UDM_SETPOS32, 0, 50);
    ::SetPropW(upDown_, kOwnerProperty, this);
}

std::int32_t TSpinEdit::Value() const
{
    return SpinValue(Text(), range_);
}

std::string TSpinEdit::Text() const
{
    return Utf8(WindowText(edit_));
}

void TSpinEdit::SetText(std::string_view utf8)
{
    ::SetWindowTextW(edit_, Wide(utf8).c_str());
}

void TSpinEdit::Step(int steps)
{
    SetText(SteppedText(Text(), range_, steps));
    // The caret goes to the end after a step; for example, "9" stepped to "10" leaves it after the
    // 0.
    const int end = ::GetWindowTextLengthW(edit_);
    ::SendMessageW(edit_, EM_SETSEL, end, end);
}

bool TSpinEdit::HandleNotify(const NMHDR &header)
{
    if (header.code != UDN_DELTAPOS)
        return false;
    // The property tells this box's up-down control from any other that sends UDN_DELTAPOS. It is
    // null once the edit box is destroyed.
    auto *self = static_cast<TSpinEdit *>(::GetPropW(header.hwndFrom, kOwnerProperty));
    if (!self)
        return false;
    const auto &change = reinterpret_cast<const NMUPDOWN &>(header);
    // Only the sign of the delta counts: a delta of +5 still steps once, and a zero delta steps
    // nothing.
    if (change.iDelta != 0)
        CallHandler([&] { self->Step(change.iDelta > 0 ? 1 : -1); });
    return true;
}

void TSpinEdit::ClampOnLeaving()
{
    if (const auto text = TextOnLeaving(Text(), range_))
        SetText(*text);
}

LRESULT CALLBACK TSpinEdit::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto &spin = *reinterpret_cast<TSpinEdit *>(self);
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_UP || wParam == VK_DOWN) {
            CallHandler([&] { spin.Step(wParam == VK_UP ? 1 : -1); });
            // Returning without default processing keeps the edit control from handling Up and
            // Down itself.
            return 0;
        }
        break;
    case WM_KILLFOCUS: {
        // The edit control handles the focus loss first; the clamp then rewrites the text.
        const LRESULT result = ::DefSubclassProc(edit, message, wParam, lParam);
        CallHandler([&] { spin.ClampOnLeaving(); });
        return result;
    }
    // Both links to this object go with the edit box, so later notifications from the up-down
    // control find no owner.
    case WM_NCDESTROY:
        ::RemoveWindowSubclass(edit, EditProc, kSubclassId);
        ::RemovePropW(spin.upDown_, kOwnerProperty);
        break;
    }
    return ::DefSubclassProc(edit, message, wParam, lParam);
}

} // namespace zengero
