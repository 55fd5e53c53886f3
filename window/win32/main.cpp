// zengero.exe: the rhyme finder's window on Windows.

#include "os/Exceptions.h"
#include "window/MessageBoxContent.h"
#include "window/win32/Application.h"
#include "window/win32/Form1.h"
#include "window/win32/MessageBoxes.h"

#include <windows.h>

#include <exception>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    using namespace zengero;
    try {
        TApplication application;
        TForm1 form(application.Handle());
        return application.Run(form);
    } catch (...) {
        // Start-up failed before the window could show anything.
        ShowMessageBox(ErrorBoxContent(FailureMessage(std::current_exception())));
        return 1;
    }
}
