#pragma once

#include <windows.h>

// A control that holds other controls: a group box or a panel. Its
// children's notifications go on to the window, which handles them all.
namespace zengero {

enum class TContainerLook { GroupBox, RaisedPanel };

// A group box gets its frame and caption from a system group box laid
// beneath its children.
HWND CreateContainer(HWND parent, const RECT &bounds, TContainerLook look, const wchar_t *caption, HFONT font);

} // namespace zengero
