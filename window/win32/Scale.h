#pragma once

#include "window/FormDescription.h"

#include <windows.h>

// The layout is made for 96 dots per inch; on another screen the font and
// every position and size grow or shrink in proportion.
namespace zengero {

class TScale {
public:
    explicit TScale(int dpi) : dpi_(dpi) {}

    int Dpi() const { return dpi_; }
    int operator()(int designPixels) const { return ::MulDiv(designPixels, dpi_, kDesignDpi); }
    RECT Of(const TBounds &bounds) const
    {
        const int left = (*this)(bounds.Left);
        const int top = (*this)(bounds.Top);
        return {left, top, left + (*this)(bounds.Width), top + (*this)(bounds.Height)};
    }

private:
    int dpi_;
};

// The vertical resolution of the screen the window opens on.
int ScreenDpi();

// The window's font, Tahoma 8 pt, at the given scale.
HFONT CreateWindowFont(const TScale &scale);

} // namespace zengero
