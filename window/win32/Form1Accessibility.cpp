// The main window as a screen reader reads it through the controls' MSAA
// objects: each control's name, role and value or state as the Qt window
// gives them, also where the system's objects know only a plain client
// (Wine's know no more for any control) or know nothing of our own classes.

#include "window/win32/Form1.h"

#include "window/win32/AccessibleControl.h"
#include "window/win32/Container.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/SpinEdit.h"
#include "window/win32/WideText.h"

#include <oleacc.h>

#include <algorithm>
#include <vector>

namespace zengero {

namespace {

std::function<std::wstring()> Fixed(std::string_view utf8)
{
    return [name = Wide(utf8)] { return name; };
}

std::function<std::wstring()> TextOf(HWND window)
{
    return [window] { return WindowText(window); };
}

// A window's child windows in the order they were made (each was laid above
// the earlier ones), less those given.
std::vector<HWND> ChildWindows(HWND parent, const std::vector<HWND> &without)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (std::find(without.begin(), without.end(), child) == without.end())
            children.insert(children.begin(), child);
    return children;
}

} // namespace

void TForm1::DescribeControls()
{
    const std::vector<HWND> radios{RadioButton1, RadioButton2, RadioButton3};
    for (const TControlDescription &control : FormControls()) {
        HWND handle = ControlHandle(control.Name);
        if (!handle)
            continue; // a label, part of its parent's surface
        TAccessibleFacts facts;
        if (!control.AccessibleName.empty())
            facts.Name = Fixed(control.AccessibleName);
        switch (control.Kind) {
        case TControlKind::RadioGroup:
        case TControlKind::GroupBox: {
            facts.Name = TextOf(handle);
            facts.Role = ROLE_SYSTEM_GROUPING;
            // One object a frame: the system group box that draws it is no
            // child of its own. The dictionary choice holds its radio
            // buttons, which are the window's children so that they stay
            // one choice.
            std::vector<HWND> held;
            if (control.Kind == TControlKind::RadioGroup)
                held = radios;
            facts.Children = [handle, held] {
                std::vector<HWND> children = ChildWindows(handle, {ContainerFrame(handle)});
                children.insert(children.end(), held.begin(), held.end());
                return children;
            };
            break;
        }
        case TControlKind::RadioButton:
            facts.Name = Fixed(control.Caption);
            facts.Parent = ControlHandle("RadioGroup1");
            facts.Role = ROLE_SYSTEM_RADIOBUTTON;
            facts.StateMask = STATE_SYSTEM_CHECKED;
            facts.State = [handle] {
                return ::SendMessageW(handle, BM_GETCHECK, 0, 0) == BST_CHECKED ? STATE_SYSTEM_CHECKED : 0L;
            };
            break;
        case TControlKind::Button:
            facts.Name = Fixed(control.Caption);
            facts.Role = ROLE_SYSTEM_PUSHBUTTON;
            break;
        case TControlKind::Edit:
            facts.Role = ROLE_SYSTEM_TEXT;
            facts.Value = TextOf(handle);
            break;
        case TControlKind::SpinEdit: {
            facts.Role = ROLE_SYSTEM_TEXT;
            facts.Value = TextOf(handle);
            // The arrows step the box: they are named after it and show
            // its value, not a position of their own.
            TAccessibleFacts arrows;
            arrows.Name = facts.Name;
            arrows.Role = ROLE_SYSTEM_SPINBUTTON;
            arrows.Value = facts.Value;
            SetAccessibleFacts(SpinField(control.Name)->UpDown(), std::move(arrows));
            break;
        }
        case TControlKind::ListBox:
            // Named after its frame, whose caption carries the count after
            // a search.
            facts.Name = TextOf(GroupBox2);
            facts.Role = ROLE_SYSTEM_LIST;
            facts.RowText = [list = ListBox1.get()](int row) {
                return row < list->Count() ? WordToWide(list->Item(row)) : std::wstring();
            };
            break;
        case TControlKind::Gauge:
            facts.Role = ROLE_SYSTEM_PROGRESSBAR;
            facts.Value = [gauge = Gauge1.get()] { return Wide(gauge->PercentText()); };
            // It shows, and never takes the focus.
            facts.StateMask = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
            facts.State = [] { return static_cast<long>(STATE_SYSTEM_READONLY); };
            break;
        case TControlKind::Picture:
            // A picture without a name, as the Qt window's.
            facts.Role = ROLE_SYSTEM_GRAPHIC;
            facts.StateMask = STATE_SYSTEM_FOCUSABLE;
            facts.State = [] { return 0L; };
            break;
        case TControlKind::Label:
        case TControlKind::Panel: continue; // the system's objects say enough
        }
        SetAccessibleFacts(handle, std::move(facts));
    }
    // The window's own children, less the radio buttons, which the frame of
    // the dictionary choice holds.
    TAccessibleFacts window;
    window.Children = [handle = handle_, radios] { return ChildWindows(handle, radios); };
    SetAccessibleFacts(handle_, std::move(window));
}

} // namespace zengero
