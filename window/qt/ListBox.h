#pragma once

#include "window/qt/ListBoxItems.h"

#include <QListView>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// A list of strings in the order they were appended, duplicates kept, at
// most one selected.
class TListBox : public QListView {
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent);

    void Clear() { items_.Clear(); }
    void Append(std::string_view item) { items_.Append(item); }
    void BeginUpdate() { items_.BeginUpdate(); }
    void EndUpdate() { items_.EndUpdate(); }
    std::int64_t Count() const { return static_cast<std::int64_t>(items_.Count()); }
    std::vector<std::string> Items() const { return items_.Strings(); }

private:
    TListBoxItems items_;
};

} // namespace zengero
