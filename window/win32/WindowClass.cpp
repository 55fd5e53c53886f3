/*
 * Registers a window class for this module unless one by that name already exists, so each window
 * may call it before creating itself.
 */
#include "window/win32/WindowClass.h"

namespace zengero {

void RegisterWindowClass(const wchar_t *name, WNDPROC proc, TClassBackground background, const wchar_t *iconResource,
                         UINT style)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW existing{};
    // An existing class keeps its first procedure, background and icon; later arguments are
    // ignored.
    if (::GetClassInfoW(instance, name, &existing))
        return;
    WNDCLASSW windowClass{};
    windowClass.style = style;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = instance;
    windowClass.hIcon = iconResource ? ::LoadIconW(instance, iconResource) : nullptr;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    if (background == TClassBackground::ButtonFace)
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    ::RegisterClassW(&windowClass);
}

} // namespace zengero
