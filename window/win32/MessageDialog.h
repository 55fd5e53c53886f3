#pragma once

#include "window/MessageBoxContent.h"

#include <windows.h>

namespace zengero {

// A message box laid out for its text: every line of the text on one line
// (wrapped only where it would be wider than the screen allows), at least as
// wide as its title with the caption bar's buttons, with the stop icon when
// the content asks for it and one OK button that Enter, Escape and the close
// box press too. It opens in the centre of the owner's screen and is modal
// for every window of the thread; owned by `owner`, it stays above it.
void ShowMessageDialog(HWND owner, const TMessageBoxContent &content);

} // namespace zengero
