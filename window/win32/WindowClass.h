#pragma once

#include <windows.h>

// The window classes of the program's own: the form, the application's
// owner window, the gauge, the picture and the frames.
namespace zengero {

enum class TClassBackground { None, ButtonFace };

// Registers the class the first time; later calls find it registered and
// change nothing. `style` takes class styles such as CS_OWNDC.
void RegisterWindowClass(const wchar_t *name, WNDPROC proc, TClassBackground background,
                         const wchar_t *iconResource = nullptr, UINT style = 0);

} // namespace zengero
