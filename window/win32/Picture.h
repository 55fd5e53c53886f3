#pragma once

#include <windows.h>

namespace zengero {

// A bitmap resource stretched over its box, with every pixel of the colour
// of its bottom-left corner left out, so the parent shows through.
class TPicture {
public:
    TPicture(HWND parent, const RECT &bounds, const wchar_t *resource);
    ~TPicture();
    TPicture(const TPicture &) = delete;
    TPicture &operator=(const TPicture &) = delete;

    HWND Handle() const { return handle_; }
    // Whether the bitmap resource was found.
    bool HasBitmap() const { return bitmap_ != nullptr; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HBITMAP bitmap_;
    HWND handle_;
};

} // namespace zengero
