#pragma once

#include <windows.h>

namespace zengero {

class TForm1;

// The application's own window: titled with the application title, it is
// the program's taskbar button and owns the main window, which therefore has
// none of its own. It is shown with no size, so it is never seen.
class TApplication {
public:
    TApplication();
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    HWND Handle() const { return handle_; }
    // The window that the taskbar button activates and restores, and that
    // owns the message boxes.
    void SetMainWindow(HWND window);

    // Shows the main window and runs the message loop until the program is
    // told to end; returns the exit code.
    int Run(TForm1 &form);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_;
    HWND mainWindow_ = nullptr;
};

// Hands one message to the window: the main window's own keys first.
void ProcessMessage(TForm1 &form, MSG &message);

} // namespace zengero
