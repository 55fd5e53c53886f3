#pragma once

#include "window/FormDescription.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zengero {

// A numeric box: an edit box with an up-down control at its right edge.
// Its value, stepping and clamping follow the shared text rules, not the
// up-down control's own integer handling.
class TSpinEdit {
public:
    // The arrow buttons take buttonWidth of the box's width.
    TSpinEdit(HWND parent, const RECT &bounds, int buttonWidth, const TSpinRange &range, int id, HFONT font);
    TSpinEdit(const TSpinEdit &) = delete;
    TSpinEdit &operator=(const TSpinEdit &) = delete;

    // The edit box, which takes the focus.
    HWND Edit() const { return edit_; }
    HWND UpDown() const { return upDown_; }
    const TSpinRange &Range() const { return range_; }

    std::int32_t Value() const;
    std::string Text() const; // UTF-8
    void SetText(std::string_view utf8);

    // One step up (+1) or down (-1), clamped into the range.
    void Step(int steps);
    // The up-down control's notification; true when it was this box's.
    static bool HandleNotify(const NMHDR &header);

private:
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    void ClampOnLeaving();

    TSpinRange range_;
    HWND edit_;
    HWND upDown_;
};

} // namespace zengero
