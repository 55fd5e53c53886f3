#pragma once

#include <windows.h>

#include <string>

namespace zengero {

// Gives a control the name that screen readers announce for it. The
// labels are painted, not windows, so the system cannot take a control's
// name from the label before it; the control itself answers with the name
// when an assistive technology asks for its accessible object, which is the
// system's own object for that control with the name put in.
void SetAccessibleName(HWND control, std::wstring name);

} // namespace zengero
