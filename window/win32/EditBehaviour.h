#pragma once

#include <windows.h>

namespace zengero {

// A single-line box that holds a text of any length, keeps a pasted text up
// to its first line break, and lets Enter pass without a beep.
void MakeSingleLineEdit(HWND edit);

} // namespace zengero
