#include "window/win32/MessageBoxes.h"

#include "window/win32/WideText.h"

#include <windows.h>

namespace zengero {

namespace {

class TSystemMessageBoxes final : public TMessageBoxes {
public:
    void Show(const TMessageBoxContent &box) override
    {
        HWND active = ::GetActiveWindow();
        HWND focus = ::GetFocus();
        // Without an owner, a task-modal box disables every window of the
        // program while it is shown.
        UINT style = MB_OK | MB_TASKMODAL | MB_SETFOREGROUND;
        if (box.Icon == TMessageBoxIcon::Stop)
            style |= MB_ICONERROR;
        ::MessageBoxW(nullptr, Wide(box.Text).c_str(), Wide(box.Title).c_str(), style);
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

void SetMessageBoxes(TMessageBoxes *boxes)
{
    current = boxes;
}

void ShowMessageBox(const TMessageBoxContent &box)
{
    (current ? *current : SystemMessageBoxes()).Show(box);
}

} // namespace zengero
