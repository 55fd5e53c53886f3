#include "window/win32/Gauge.h"

#include "window/win32/WindowClass.h"

#include "window/HandlerCall.h"
#include "window/win32/WideText.h"

namespace zengero {

namespace {

constexpr wchar_t kClassName[] = L"TGauge";

} // namespace

TGauge::TGauge(HWND parent, const RECT &bounds, HFONT font) : font_(font)
{
    // A DC of its own keeps the font selected between paints: selecting it
    // costs more than the rest of a paint, and so does fetching a DC from
    // the system's shared ones each time.
    RegisterWindowClass(kClassName, Proc, TClassBackground::None, nullptr, CS_OWNDC);
    handle_ = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                                ::GetModuleHandleW(nullptr), this);
}

void TGauge::SetProgress(int progress)
{
    if (!value_.SetProgress(progress))
        return;
    // A screen reader following the gauge hears the new value.
    ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, handle_, OBJID_CLIENT, CHILDID_SELF);
    // A search handles no messages while it runs: paint now, straight
    // through the window's DC. Invalidating and painting on WM_PAINT would
    // take the system several trips through its window manager a paint.
    HDC dc = ::GetDC(handle_);
    if (!dc)
        return;
    ++paints_;
    CallHandler([&] { Paint(dc); });
    ::ReleaseDC(handle_, dc);
}

// Drawn straight onto the window: a bitmap in between would double the cost
// of the hundred paints of every search, and the system shows a paint only
// once it is complete.
void TGauge::Paint(HDC dc) const
{
    RECT frame;
    ::GetClientRect(handle_, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0)
        return;

    ::FrameRect(dc, &frame, ::GetSysColorBrush(COLOR_WINDOWFRAME));
    RECT inside{1, 1, width - 1, height - 1};
    RECT bar = inside;
    bar.right = inside.left + value_.FilledWidth(inside.right - inside.left);
    RECT rest = inside;
    rest.left = bar.right;
    ::FillRect(dc, &rest, ::GetSysColorBrush(COLOR_WINDOW));
    ::FillRect(dc, &bar, ::GetSysColorBrush(COLOR_HIGHLIGHT));

    // The figure is drawn once for each side of the bar's edge, so that it
    // stays readable where the bar passes under it: each time clipped to its
    // side by the drawing call itself, which costs no region.
    const std::wstring text = Wide(value_.PercentText());
    // The DC is the gauge's own: what is selected stays for the next paint.
    if (::GetCurrentObject(dc, OBJ_FONT) != font_)
        ::SelectObject(dc, font_);
    ::SetBkMode(dc, TRANSPARENT);
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    const int x = inside.left + (inside.right - inside.left - extent.cx) / 2;
    const int y = inside.top + (inside.bottom - inside.top - extent.cy) / 2;
    struct Part {
        RECT Clip;
        int Colour;
    };
    for (const Part &part : {Part{rest, COLOR_WINDOWTEXT}, Part{bar, COLOR_HIGHLIGHTTEXT}}) {
        if (part.Clip.right <= part.Clip.left)
            continue;
        ::SetTextColor(dc, ::GetSysColor(part.Colour));
        ::ExtTextOutW(dc, x, y, ETO_CLIPPED, &part.Clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    }
}

LRESULT CALLBACK TGauge::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *gauge = reinterpret_cast<TGauge *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        if (gauge) {
            ++gauge->paints_;
            CallHandler([&] { gauge->Paint(dc); });
        }
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_NCHITTEST:
        // Drawn on its parent's surface; it takes no input.
        return HTTRANSPARENT;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace zengero
