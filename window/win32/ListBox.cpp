#include "window/win32/ListBox.h"

#include "window/win32/WideText.h"

namespace zengero {

TListBox::TListBox(HWND parent, const RECT &bounds, int id, int rowHeight, HFONT font) : font_(font)
{
    handle_ =
        ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_VSCROLL | LBS_NODATA | LBS_OWNERDRAWFIXED
                              | LBS_NOINTEGRALHEIGHT,
                          bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    ::SendMessageW(handle_, LB_SETITEMHEIGHT, 0, rowHeight);
}

// The control forgets its rows too, and with them its scroll position, its
// selection and its caret: a new list shows its first row, as any list box
// does whose items are cleared. Only telling it the new count would keep
// the old list's position.
void TListBox::Clear()
{
    items_.Clear();
    ::SendMessageW(handle_, LB_RESETCONTENT, 0, 0);
}

void TListBox::Append(std::string_view item)
{
    items_.Append(item);
    if (!updating_)
        ShowCount();
}

void TListBox::BeginUpdate()
{
    updating_ = true;
}

void TListBox::EndUpdate()
{
    if (!updating_)
        return;
    updating_ = false;
    ShowCount();
}

void TListBox::ShowCount()
{
    const LRESULT result = ::SendMessageW(handle_, LB_SETCOUNT, items_.Count(), 0);
    if (result == LB_ERR || result == LB_ERRSPACE) {
        // What the control does not hold is not kept either.
        const LRESULT held = ::SendMessageW(handle_, LB_GETCOUNT, 0, 0);
        items_.KeepFirst(held > 0 ? static_cast<std::size_t>(held) : 0);
        THitStrings::RefuseLine();
    }
}

void TListBox::DrawItem(const DRAWITEMSTRUCT &item) const
{
    const bool selected = item.itemState & ODS_SELECTED;
    ::FillRect(item.hDC, &item.rcItem, ::GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID < items_.Count()) {
        const std::wstring text = WordToWide(Item(static_cast<int>(item.itemID)));
        HGDIOBJ oldFont = ::SelectObject(item.hDC, font_);
        ::SetBkMode(item.hDC, TRANSPARENT);
        ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        RECT text_box = item.rcItem;
        text_box.left += 2;
        ::DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &text_box,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
        ::SelectObject(item.hDC, oldFont);
    }
    if (item.itemState & ODS_FOCUS)
        ::DrawFocusRect(item.hDC, &item.rcItem);
}

} // namespace zengero
