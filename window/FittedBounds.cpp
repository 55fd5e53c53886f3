/*
 * Each axis is clamped on its own: a 1200-wide window in a 1000-wide area at x 0 becomes Left 0,
 * Width 1000.
 */
#include "window/FittedBounds.h"

namespace zengero {

TBounds FittedBounds(const TBounds &window, const TBounds &area)
{
    TBounds fitted = window;
    if (window.Width > area.Width) {
        fitted.Left = area.Left;
        fitted.Width = area.Width;
    }
    if (window.Height > area.Height) {
        fitted.Top = area.Top;
        fitted.Height = area.Height;
    }
    return fitted;
}

} // namespace zengero
