/*
 * Creates a child window of its own class that paints a bitmap resource, loaded once in the
 * constructor, stretched over its client area. Pixels of the bitmap's bottom-left colour are left
 * out. The constructor passes `this` as the creation parameter; Proc stores it in the window's
 * user data on WM_NCCREATE and reads it back for every later message to reach Paint. The object
 * owns the bitmap and deletes it when destroyed.
 */
#include "window/win32/Picture.h"

#include "window/win32/WindowClass.h"

namespace zengero {

namespace {

constexpr wchar_t kClassName[] = L"TImage";

} // namespace

TPicture::TPicture(HWND parent, const RECT &bounds, const wchar_t *resource)
    : bitmap_(static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), resource, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
{
    // Only the first picture registers the class; later ones find it and change nothing.
    RegisterWindowClass(kClassName, Proc, TClassBackground::ButtonFace);
    handle_ = ::CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                                bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                                ::GetModuleHandleW(nullptr), this);
}

TPicture::~TPicture()
{
    if (bitmap_)
        ::DeleteObject(bitmap_);
}

void TPicture::Paint(HDC target) const
{
    if (!bitmap_)
        return;
    RECT box;
    ::GetClientRect(handle_, &box);
    BITMAP info;
    ::GetObjectW(bitmap_, sizeof info, &info);
    HDC source = ::CreateCompatibleDC(target);
    HGDIOBJ old = ::SelectObject(source, bitmap_);
    // The pixel at row bmHeight - 1, column 0 sets the key colour.
    const COLORREF transparent = ::GetPixel(source, 0, info.bmHeight - 1);
    // Stretched to the whole box, aspect ratio not kept.
    ::TransparentBlt(target, 0, 0, box.right, box.bottom, source, 0, 0, info.bmWidth, info.bmHeight, transparent);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

LRESULT CALLBACK TPicture::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Before WM_NCCREATE the user data is zero, so `picture` is null and painting is skipped.
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    const auto *picture = reinterpret_cast<const TPicture *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        if (picture)
            picture->Paint(dc);
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (picture)
            picture->Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    // Hit tests fall through to the window beneath, so the picture never takes clicks.
    case WM_NCHITTEST: return HTTRANSPARENT;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace zengero
