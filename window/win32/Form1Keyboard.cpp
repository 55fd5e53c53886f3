// The main window's keyboard: Tab in the description's order, the radio
// buttons' arrows, Enter and Escape. Everything else is the controls' own.

#include "window/win32/Form1.h"

#include <algorithm>
#include <vector>

namespace zengero {

namespace {

bool KeyDown(int key)
{
    return ::GetKeyState(key) < 0;
}

bool IsEditBox(HWND window)
{
    wchar_t className[16]{};
    ::GetClassNameW(window, className, 16);
    return ::lstrcmpiW(className, L"EDIT") == 0;
}

} // namespace

// The first control in Tab order that takes the focus: the checked radio
// button.
void TForm1::FocusFirst()
{
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(handle_, focus))
        ::SetFocus(nullptr);
    MoveFocus(false);
}

std::vector<HWND> TForm1::RadioButtons() const
{
    std::vector<HWND> buttons;
    for (const TControlDescription *button : zengero::RadioButtons())
        buttons.push_back(ControlHandle(button->Name));
    return buttons;
}

// Tab follows the description's order, not the windows' stacking order, and
// of the radio buttons reaches only the checked one.
bool TForm1::MoveFocus(bool backwards)
{
    std::vector<HWND> chain;
    for (const TControlDescription *control : TabChain()) {
        HWND target = ControlHandle(control->Name);
        if (!target || !::IsWindowVisible(target) || !::IsWindowEnabled(target))
            continue;
        if (control->Kind == TControlKind::RadioButton && ::SendMessageW(target, BM_GETCHECK, 0, 0) != BST_CHECKED)
            continue;
        chain.push_back(target);
    }
    if (chain.empty())
        return false;
    HWND focus = ::GetFocus();
    const auto current = std::find(chain.begin(), chain.end(), focus);
    std::size_t next;
    if (current == chain.end())
        next = backwards ? chain.size() - 1 : 0;
    else {
        const std::size_t at = static_cast<std::size_t>(current - chain.begin());
        next = backwards ? (at + chain.size() - 1) % chain.size() : (at + 1) % chain.size();
    }
    ::SetFocus(chain[next]);
    if (IsEditBox(chain[next]))
        ::SendMessageW(chain[next], EM_SETSEL, 0, -1);
    return true;
}

// The arrow keys move among the radio buttons and check the one they reach.
bool TForm1::MoveAmongRadioButtons(HWND from, int step)
{
    const std::vector<HWND> buttons = RadioButtons();
    const auto at = std::find(buttons.begin(), buttons.end(), from);
    if (at == buttons.end())
        return false;
    const auto count = static_cast<std::ptrdiff_t>(buttons.size());
    const std::ptrdiff_t index = ((at - buttons.begin()) + step + count) % count;
    HWND target = buttons[static_cast<std::size_t>(index)];
    ::SetFocus(target);
    ::SendMessageW(target, BM_CLICK, 0, 0);
    return true;
}

bool TForm1::PreTranslateMessage(const MSG &message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != handle_ && !::IsChild(handle_, message.hwnd)))
        return false;
    if (KeyDown(VK_MENU) || (KeyDown(VK_CONTROL) && message.wParam != VK_TAB))
        return false;
    HWND focus = ::GetFocus();
    switch (message.wParam) {
    case VK_TAB:
        if (KeyDown(VK_CONTROL))
            return false;
        MoveFocus(KeyDown(VK_SHIFT));
        return true;
    case VK_RETURN:
        // Enter presses a focused button; anywhere else it starts nothing,
        // since no button is the window's default.
        if (focus == Button1 || focus == Button2)
            ::SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    case VK_ESCAPE:
        // No button is the window's cancel button.
        return true;
    case VK_UP:
    case VK_LEFT: return MoveAmongRadioButtons(focus, -1);
    case VK_DOWN:
    case VK_RIGHT: return MoveAmongRadioButtons(focus, +1);
    }
    return false;
}

} // namespace zengero
