#pragma once

#include <windows.h>

#include <string_view>

namespace zengero {

// The width of `text` on one line in `font`, as `window`'s device context
// draws it, in pixels.
int TextWidth(HWND window, HFONT font, std::wstring_view text);

} // namespace zengero
