/*
 * Answers IAccessible's questions about a list box's rows by sending it LB_ messages on each call,
 * so it keeps no state. Rows are 1-based VT_I4 child identifiers, and a result with no row is an
 * empty VARIANT.
 */
#include "window/win32/AccessibleListRows.h"

namespace zengero::accessible_rows {

namespace {

VARIANT Child(long id)
{
    VARIANT child;
    ::VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

VARIANT Nothing()
{
    VARIANT none;
    ::VariantInit(&none);
    return none;
}

} // namespace

long Count(HWND list)
{
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    // LB_ERR, which is negative, counts as no rows.
    return count > 0 ? static_cast<long>(count) : 0;
}

int RowOf(HWND list, const VARIANT &child)
{
    // With 5 rows, child 1 is row 0 and child 5 is row 4; child 0 (CHILDID_SELF) or 6 gives -1.
    if (child.vt != VT_I4 || child.lVal < 1 || child.lVal > Count(list))
        return -1;
    return static_cast<int>(child.lVal - 1);
}

long State(HWND list, int row)
{
    long state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    // Selection is read as a single current selection: the row is selected only when it equals
    // LB_GETCURSEL.
    if (::SendMessageW(list, LB_GETCURSEL, 0, 0) == row)
        state |= STATE_SYSTEM_SELECTED;
    if (::GetFocus() == list && ::SendMessageW(list, LB_GETCARETINDEX, 0, 0) == row)
        state |= STATE_SYSTEM_FOCUSED;
    RECT item{};
    RECT client{};
    ::GetClientRect(list, &client);
    // A row whose rectangle cannot be had, or that lies wholly above or below the client area, is
    // marked invisible and offscreen.
    if (::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR
        || item.bottom <= client.top || item.top >= client.bottom)
        state |= STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN;
    return state;
}

HRESULT Location(HWND list, int row, long *left, long *top, long *width, long *height)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    RECT item{};
    // The row rectangle is in client coordinates and is then mapped to the screen coordinates that
    // accLocation reports.
    if (::SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return E_FAIL;
    ::MapWindowPoints(list, nullptr, reinterpret_cast<POINT *>(&item), 2);
    *left = item.left;
    *top = item.top;
    *width = item.right - item.left;
    *height = item.bottom - item.top;
    return S_OK;
}

VARIANT Focus(HWND list)
{
    if (::GetFocus() != list)
        return Nothing();
    const LRESULT caret = ::SendMessageW(list, LB_GETCARETINDEX, 0, 0);
    // With the focus but no valid caret, the list itself is the focused object.
    return Child(caret >= 0 && caret < Count(list) ? static_cast<long>(caret) + 1 : CHILDID_SELF);
}

VARIANT Selection(HWND list)
{
    const LRESULT selected = ::SendMessageW(list, LB_GETCURSEL, 0, 0);
    return selected >= 0 ? Child(static_cast<long>(selected) + 1) : Nothing();
}

VARIANT HitTest(HWND list, long x, long y)
{
    POINT at{x, y};
    RECT window{};
    ::GetWindowRect(list, &window);
    // A point outside the window is no part of the list at all; a point on its border or scroll
    // bar is the list itself.
    if (!::PtInRect(&window, at))
        return Nothing();
    ::ScreenToClient(list, &at);
    RECT client{};
    ::GetClientRect(list, &client);
    // The rows are of one height; LB_ITEMFROMPOINT would give no row past
    // the 65,536th.
    const LRESULT height = ::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0);
    if (::PtInRect(&client, at) && height > 0) {
        // The row is the top visible index plus y divided by the row height. Top 10, height 16 and
        // y 40 give row 12, child 13.
        const LRESULT row = ::SendMessageW(list, LB_GETTOPINDEX, 0, 0) + at.y / height;
        if (row >= 0 && row < Count(list))
            return Child(static_cast<long>(row) + 1);
    }
    return Child(CHILDID_SELF);
}

HRESULT Navigate(HWND list, long direction, const VARIANT &start, VARIANT *end)
{
    if (!end)
        return E_POINTER;
    ::VariantInit(end);
    const long count = Count(list);
    long to = 0;
    // From the list itself, only to its first or last child; with no rows, LASTCHILD gives 0,
    // which is refused below.
    if (start.vt == VT_I4 && start.lVal == CHILDID_SELF) {
        if (direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (direction == NAVDIR_LASTCHILD)
            to = count;
        else
            return E_NOTIMPL; // among the window's siblings: the system's
    } else {
        const int row = RowOf(list, start);
        if (row < 0)
            return E_INVALIDARG;
        // The result is 1-based: from row r, next is child r + 2 and previous is child r, so row 0
        // has no previous.
        if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)
            to = row + 2;
        else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)
            to = row;
        else
            return S_FALSE;
    }
    // Past either end, the answer is S_FALSE with an empty VARIANT.
    if (to < 1 || to > count)
        return S_FALSE;
    *end = Child(to);
    return S_OK;
}

HRESULT Select(HWND list, long flags, int row)
{
    if (flags & (SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION | SELFLAG_EXTENDSELECTION))
        return E_INVALIDARG; // one row at a time
    if (flags & SELFLAG_TAKEFOCUS)
        ::SetFocus(list);
    if (flags & SELFLAG_TAKESELECTION)
        ::SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    return S_OK;
}

} // namespace zengero::accessible_rows
