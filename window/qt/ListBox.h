#pragma once

#include "window/qt/ListBoxItems.h"

#include <QListView>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// A list of strings in the order they were appended, duplicates kept, at
// most one selected. Cleared, it shows its top again. Entered by the
// keyboard with no row current, its first row becomes the current and
// selected one; on every entry by the keyboard a screen reader hears the
// current row once it has heard the list.
class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent);

    void Clear();
    void Append(std::string_view item) { items_.Append(item); }
    void BeginUpdate() { items_.BeginUpdate(); }
    void EndUpdate() { items_.EndUpdate(); }
    std::int64_t Count() const { return static_cast<std::int64_t>(items_.Count()); }
    std::vector<std::string> Items() const { return items_.Strings(); }

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void AnnounceCurrentRow();

    TListBoxItems items_;
};

} // namespace zengero
