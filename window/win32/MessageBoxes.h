#pragma once

#include "window/MessageBoxContent.h"

namespace zengero {

// Where the program's message boxes go: the system's message box, or a
// test's recorder, so that no test waits on a modal box.
class TMessageBoxes {
public:
    virtual ~TMessageBoxes() = default;
    virtual void Show(const TMessageBoxContent &box) = 0;
};

// MessageBoxW, modal for every window of the program, with the focus back
// where it was once the box is closed.
TMessageBoxes &SystemMessageBoxes();

// nullptr goes back to the system's boxes.
void SetMessageBoxes(TMessageBoxes *boxes);

} // namespace zengero
