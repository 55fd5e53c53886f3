#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace zengero {

// What a control tells a screen reader about itself where the system's
// accessible object for it knows less: the labels are painted, not windows,
// so no control's name can be taken from the label before it, and some
// controls are the window's own classes, which the system knows nothing of.
// Each part left empty (or zero) is the system object's.
struct TAccessibleFacts {
    std::function<std::wstring()> Name;
    // A ROLE_SYSTEM_ constant.
    long Role = 0;
    std::function<std::wstring()> Value;
    // The state bits in StateMask are these, whatever the system's say.
    long StateMask = 0;
    std::function<long()> State;
    // For a list box whose rows the system cannot read, as one that holds
    // no strings: each row's text. The rows are then the object's children.
    std::function<std::wstring(int row)> RowText;
    // The windows whose objects are this object's children, in order, where
    // they are not just its child windows: a frame holds what lies in it.
    std::function<std::vector<HWND>()> Children;
    // The window whose object is this object's parent, where it is not the
    // control's own window object.
    HWND Parent = nullptr;
};

// The control answers an assistive technology's request for its accessible
// object with the system's object for it, the facts put in. The facts are
// asked for only while the control's window exists.
void SetAccessibleFacts(HWND control, TAccessibleFacts facts);

} // namespace zengero
