/*
 * Creates the child windows that hold other controls, all run by one window procedure. Commands,
 * notifications and owner-draw requests that the children send up are passed on unchanged to the
 * container's own parent, so the window above handles them all. Per-container state lives in
 * window properties: a flag for the raised edge and, for a group box, the system group box laid
 * beneath the children, which later caption changes are forwarded to. While painting, the
 * container asks its parent through kPaintLabelsMessage to draw the labels that lie on its
 * surface.
 */
#include "window/win32/Container.h"

#include "window/win32/WindowClass.h"

namespace zengero {

namespace {

constexpr wchar_t kClassName[] = L"ZengeroContainer";
constexpr wchar_t kRaisedProperty[] = L"ZengeroRaised";
constexpr wchar_t kFrameProperty[] = L"ZengeroFrame";

LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    // The parent's return value goes back to the child unchanged, so owner-draw sizes and
    // notification replies read as if the parent had been asked directly.
    case WM_MEASUREITEM: return ::SendMessageW(::GetParent(window), message, wParam, lParam);
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        // Only the presence of the property counts; a panel stores 1, and a group box stores none.
        if (::GetPropW(window, kRaisedProperty)) {
            RECT bounds;
            ::GetClientRect(window, &bounds);
            ::DrawEdge(dc, &bounds, BDR_RAISEDINNER, BF_RECT);
        }
        ::SendMessageW(::GetParent(window), kPaintLabelsMessage, reinterpret_cast<WPARAM>(dc),
                       reinterpret_cast<LPARAM>(window));
        ::EndPaint(window, &paint);
        return 0;
    }
    case WM_SETTEXT:
        // A group box's caption is its frame's.
        if (HWND frame = static_cast<HWND>(::GetPropW(window, kFrameProperty)))
            ::SetWindowTextW(frame, reinterpret_cast<const wchar_t *>(lParam));
        break;
    // This is the last message the window gets, so both properties are dropped here while the
    // handle is still valid.
    case WM_NCDESTROY:
        ::RemovePropW(window, kRaisedProperty);
        ::RemovePropW(window, kFrameProperty);
        break;
    }
    // WM_SETTEXT also ends here, so the container keeps the caption as its own text as well as
    // passing it to the frame.
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

HWND CreateContainer(HWND parent, const RECT &bounds, TContainerLook look, const wchar_t *caption, HFONT font)
{
    RegisterWindowClass(kClassName, ContainerProc, TClassBackground::ButtonFace);
    // WS_EX_CONTROLPARENT lets the dialog keyboard navigation enter the container and reach its
    // children.
    HWND container = ::CreateWindowExW(
        WS_EX_CONTROLPARENT, kClassName, caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, bounds.left, bounds.top,
        bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    if (!container)
        return nullptr;
    if (look == TContainerLook::RaisedPanel) {
        ::SetPropW(container, kRaisedProperty, reinterpret_cast<HANDLE>(1));
    } else {
        // The frame is made before any other child and fills the container from its client origin,
        // so every control added later lies above it.
        HWND frame = ::CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0,
                                       0, bounds.right - bounds.left, bounds.bottom - bounds.top, container, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
        ::SendMessageW(frame, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ::SetPropW(container, kFrameProperty, frame);
    }
    return container;
}

HWND ContainerFrame(HWND container)
{
    return static_cast<HWND>(::GetPropW(container, kFrameProperty));
}

} // namespace zengero
