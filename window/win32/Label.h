#pragma once

#include <windows.h>

#include <string>

namespace zengero {

// A label: its caption painted on its parent's surface, beneath the parent's
// child windows, so it covers no control whatever the font's widths. It is as
// wide as its caption in the window's font and takes no input.
class TLabel {
public:
    TLabel() = default;
    // `bounds` in the parent's layout, in pixels of this screen.
    TLabel(HWND parent, const RECT &bounds, std::wstring caption, HFONT font);

    HWND Parent() const { return parent_; }
    const std::wstring &Caption() const { return caption_; }
    const RECT &Bounds() const { return bounds_; }

    // Paints the caption with the parent's layout origin at `origin` of `dc`.
    void Paint(HDC dc, POINT origin) const;

private:
    HWND parent_ = nullptr;
    std::wstring caption_;
    RECT bounds_{};
    HFONT font_ = nullptr;
};

} // namespace zengero
