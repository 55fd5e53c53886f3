#pragma once

#include <windows.h>

#include <string>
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
    const std::vector<std::string> &Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }

    void Clear();
    // Fails with "Unable to insert a line" when the control takes no more.
    void Append(std::string item);

    // Between the two the control is told nothing; afterwards it learns the
    // count at once.
    void BeginUpdate();
    void EndUpdate();

    void DrawItem(const DRAWITEMSTRUCT &item) const;

private:
    void ShowCount();

    HWND handle_;
    HFONT font_;
    std::vector<std::string> items_;
    bool updating_ = false;
};

} // namespace zengero
