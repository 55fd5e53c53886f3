#pragma once

#include <windows.h>

// A control that holds other controls: a group box or a panel. Its
// children's notifications go on to the window, which handles them all.
namespace zengero {

enum class TContainerLook { GroupBox, RaisedPanel };

// Sent to the container's parent while the container paints: wParam the
// device context, lParam the container. The parent paints the labels that
// lie on the container's surface, beneath its child windows.
inline constexpr UINT kPaintLabelsMessage = WM_APP + 1;

// A group box gets its frame and caption from a system group box laid
// beneath its children.
HWND CreateContainer(HWND parent, const RECT &bounds, TContainerLook look, const wchar_t *caption, HFONT font);

// The system group box that draws a group box's frame and caption; none for
// a panel.
HWND ContainerFrame(HWND container);

} // namespace zengero
