#include "window/win32/MessageBoxes.h"

#include "window/win32/MessageDialog.h"

#include <windows.h>

namespace zengero {

namespace {

HWND owner = nullptr;

class TSystemMessageBoxes final : public TMessageBoxes {
public:
    void Show(const TMessageBoxContent &box) override
    {
        HWND active = ::GetActiveWindow();
        HWND focus = ::GetFocus();
        // Owned by the main window, the box stays above it, also where a
        // window manager stacks the windows; before there is one, by the
        // active window, if any.
        HWND boxOwner = owner && ::IsWindow(owner) ? owner : active;
        ShowMessageDialog(boxOwner, box);
        if (active && ::IsWindow(active))
            ::SetActiveWindow(active);
        if (focus && ::IsWindow(focus))
            ::SetFocus(focus);
    }
};

TMessageBoxes *current = nullptr;

} // namespace

TMessageBoxes &SystemMessageBoxes()
{
    static TSystemMessageBoxes boxes;
    return boxes;
}

void SetMessageBoxOwner(HWND window)
{
    owner = window;
}

void SetMessageBoxes(TMessageBoxes *boxes)
{
    current = boxes;
}

void ShowMessageBox(const TMessageBoxContent &box)
{
    (current ? *current : SystemMessageBoxes()).Show(box);
}

} // namespace zengero
