#pragma once

#include "window/HitStrings.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// The hit list: a list box that holds no strings of its own. It keeps each
// hit's exact bytes and draws the rows it shows, so a million hits cost the
// system control nothing but their count.
class TListBox {
public:
    TListBox(HWND parent, const RECT &bounds, int id, int rowHeight, HFONT font);
    TListBox(const TListBox &) = delete;
    TListBox &operator=(const TListBox &) = delete;

    HWND Handle() const { return handle_; }
    int Count() const { return static_cast<int>(items_.Count()); }
    std::string_view Item(int index) const { return items_.String(static_cast<std::size_t>(index)); }
    // A copy of every item, first to last.
    std::vector<std::string> Items() const { return items_.Strings(); }

    void Clear();
    // Fails with "Unable to insert a line" when the control takes no more.
    void Append(std::string_view item);

    // Between the two the control is told nothing; afterwards it learns the
    // count at once.
    void BeginUpdate();
    void EndUpdate();

    void DrawItem(const DRAWITEMSTRUCT &item) const;

private:
    void ShowCount();

    HWND handle_;
    HFONT font_;
    THitStrings items_;
    bool updating_ = false;
};

} // namespace zengero
