#pragma once

#include "window/MessageBoxContent.h"

#include <windows.h>

namespace zengero {

// Where the program's message boxes go: the system's message box, or a
// test's recorder, so that no test waits on a modal box.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    virtual void Show(const TMessageBoxContent &box) = 0;
};

// The program's own message box, modal for every window of the program and
// owned by the main window, with the focus back where it was once the box is
// closed.
TMessageBoxes &SystemMessageBoxes();

// The window that owns every box from now on; nullptr before the main window
// exists and after it is gone.
void SetMessageBoxOwner(HWND owner);

// nullptr goes back to the system's boxes.
void SetMessageBoxes(TMessageBoxes *boxes);

} // namespace zengero
