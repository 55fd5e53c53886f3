/*
 * Creates a zero-sized popup owner window with a caption and the program's icon, which stands for
 * the program on the taskbar. Run shows it without activating it, shows the form, and pumps
 * messages until WM_QUIT, then hides both windows. The owner passes its activation and restore on
 * to the main window set by SetMainWindow, which also becomes the message boxes' owner. Closing
 * the owner posts the quit message.
 */
#include "window/win32/Application.h"

#include "window/win32/WindowClass.h"

#include "window/ApplicationTexts.h"
#include "window/FormDescription.h"
#include "window/win32/Form1.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/WideText.h"

#include <stdexcept>

namespace zengero {

namespace {

constexpr wchar_t kClassName[] = L"TApplication";

} // namespace

TApplication::TApplication()
{
    RegisterWindowClass(kClassName, Proc, TClassBackground::None, L"MAINICON");
    // this is passed as creation data, so that Proc can store it when WM_NCCREATE arrives.
    handle_ =
        ::CreateWindowExW(0, kClassName, Wide(kApplicationTitle).c_str(),
                          WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, kWindowBounds.Left,
                          kWindowBounds.Top, 0, 0, nullptr, nullptr, ::GetModuleHandleW(nullptr), this);
    if (!handle_)
        throw std::runtime_error("Cannot create the application's window");
}

TApplication::~TApplication()
{
    // Message boxes lose their owner before the window they would point at is destroyed.
    SetMessageBoxOwner(nullptr);
    ::DestroyWindow(handle_);
}

void TApplication::SetMainWindow(HWND window)
{
    mainWindow_ = window;
    SetMessageBoxOwner(window);
}

int TApplication::Run(TForm1 &form)
{
    // Set before the loop, so that activation and restore of the owner already reach the form.
    SetMainWindow(form.Handle());
    ::ShowWindow(handle_, SW_SHOWNOACTIVATE);
    form.Show();
    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error, and both end the loop; after WM_QUIT,
    // wParam holds the exit code.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0)
        ProcessMessage(form, message);
    // The windows disappear before the program ends.
    ::ShowWindow(form.Handle(), SW_HIDE);
    ::ShowWindow(handle_, SW_HIDE);
    SetMainWindow(nullptr);
    return static_cast<int>(message.wParam);
}

void ProcessMessage(TForm1 &form, MSG &message)
{
    // The form sees each message first; when it returns true, the message is neither translated
    // nor dispatched.
    if (form.PreTranslateMessage(message))
        return;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

LRESULT CALLBACK TApplication::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come before WM_NCCREATE find no stored pointer, hence the null checks on
    // application.
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *application = reinterpret_cast<TApplication *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_ACTIVATE:
        // The taskbar button activates the program: the main window takes it.
        if (LOWORD(wParam) != WA_INACTIVE && application && application->mainWindow_
            && ::IsWindowEnabled(application->mainWindow_)) {
            ::SetActiveWindow(application->mainWindow_);
            return 0;
        }
        break;
    case WM_SIZE:
        // Restored from the taskbar: the main window comes back.
        if (wParam == SIZE_RESTORED && application && application->mainWindow_
            && !::IsWindowVisible(application->mainWindow_)) {
            ::ShowWindow(application->mainWindow_, SW_SHOW);
            ::SetActiveWindow(application->mainWindow_);
        }
        break;
    // Closing from the taskbar or system menu ends Run's loop with code 0 instead of destroying
    // the window.
    case WM_CLOSE: ::PostQuitMessage(0); return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

} // namespace zengero
