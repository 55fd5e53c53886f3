/*
 * Sizes a label to its caption's width in its font, then paints that caption into the caller's
 * device context, putting back the context's font, background mode and text colour afterwards.
 */
#include "window/win32/Label.h"

#include "window/win32/TextWidth.h"

#include <utility>

namespace zengero {

namespace {

constexpr UINT kFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;

} // namespace

TLabel::TLabel(HWND parent, const RECT &bounds, std::wstring caption, HFONT font)
    : parent_(parent), caption_(std::move(caption)), bounds_(bounds), font_(font)
{
    // An empty caption keeps the width it was given, and Paint draws nothing for it.
    if (caption_.empty())
        return;
    bounds_.right = bounds_.left + TextWidth(parent_, font_, caption_);
}

void TLabel::Paint(HDC dc, POINT origin) const
{
    if (caption_.empty())
        return;
    // For example, a left edge of 10 with origin.x 5 draws at 15.
    RECT at = bounds_;
    ::OffsetRect(&at, origin.x, origin.y);
    HGDIOBJ old = ::SelectObject(dc, font_);
    const int mode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF colour = ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
    ::DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &at, kFormat);
    ::SetTextColor(dc, colour);
    ::SetBkMode(dc, mode);
    ::SelectObject(dc, old);
}

} // namespace zengero
