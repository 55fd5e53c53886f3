// The main window as a screen reader reads it through the controls' MSAA
// objects: each control's name, role and value or state as the Qt window
// gives them, also where the system's objects know only a plain client
// (Wine's know no more for any control) or know nothing of our own classes.

#include "window/win32/Form1.h"

#include "window/win32/AccessibleControl.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/SpinEdit.h"
#include "window/win32/WideText.h"

#include <oleacc.h>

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

} // namespace

void TForm1::DescribeControls()
{
    for (const TControlDescription &control : FormControls()) {
        HWND handle = ControlHandle(control.Name);
        if (!handle)
            continue; // a label, part of its parent's surface
        TAccessibleFacts facts;
        if (!control.AccessibleName.empty())
            facts.Name = Fixed(control.AccessibleName);
        switch (control.Kind) {
        case TControlKind::RadioGroup:
        case TControlKind::GroupBox:
            facts.Name = TextOf(handle);
            facts.Role = ROLE_SYSTEM_GROUPING;
            break;
        case TControlKind::RadioButton:
            facts.Name = Fixed(control.Caption);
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
}

} // namespace zengero
