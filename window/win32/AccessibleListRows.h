#pragma once

#include <windows.h>

#include <oleacc.h>

// The rows of a list box as a screen reader reads them: each a list item,
// child `row + 1` of the list's accessible object, whose place, selection
// and focus the control itself knows. The row's text the caller gives: the
// hit list holds no strings the system could read.
namespace zengero::accessible_rows {

// The row a child identifier names, or -1 for none of the list's rows.
int RowOf(HWND list, const VARIANT &child);
long Count(HWND list);
long State(HWND list, int row);
HRESULT Location(HWND list, int row, long *left, long *top, long *width, long *height);
// The focused row (the caret while the list has the focus) or the selected
// one, as a child identifier; VT_EMPTY for none.
VARIANT Focus(HWND list);
VARIANT Selection(HWND list);
VARIANT HitTest(HWND list, long x, long y);
// From the list (to its first or last row) or from a row to its neighbours.
HRESULT Navigate(HWND list, long direction, const VARIANT &start, VARIANT *end);
// Selects a row and, asked to, gives the list the focus.
HRESULT Select(HWND list, long flags, int row);

} // namespace zengero::accessible_rows
