#pragma once

#include <windows.h>

namespace zengero {

// Fits a radio button to its caption without letting it cross `rightEdge`
// (in its parent's coordinates), the inner edge of the frame it lies in. A
// font wider than the layout's widens the button up to that edge; a caption
// that is wider still is drawn in the same face and height, narrowed just
// enough, rather than cut or run over the frame's line. Returns that
// narrowed font, which the caller keeps while the button lives and then
// deletes, or nullptr when the window's font fits.
HFONT FitRadioCaption(HWND button, HFONT font, int rightEdge);

// The button draws its caption and its focus frame itself, over what the
// system drew: the frame one pixel clear of the caption all round, so that
// the caption looks the same with the focus as without. (Wine's buttons lay
// the frame on the caption's last row, across the descenders, and cut it at
// the button's edge.) The check mark stays the system's.
void DrawOwnRadioCaption(HWND button);

} // namespace zengero
