#pragma once

#include <QAbstractListModel>

#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// The strings of a list box, each kept as the exact bytes it was given (the
// word lists' code page) and shown decoded. They lie end to end in one
// buffer: a search appends thousands, and a string apiece would cost an
// allocation to add and another to clear.
class TListBoxItems : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void Clear();
    void Append(std::string_view item);

    // Between these, views hear of the strings only once, at the end: a
    // search appends without the event loop running, so nothing draws the
    // list meanwhile, and a signal per row would dominate a large search.
    void BeginUpdate();
    void EndUpdate();
    std::size_t Count() const { return ends_.size(); }
    std::string_view String(std::size_t row) const;
    std::vector<std::string> Strings() const;

private:
    std::string bytes_;
    std::vector<std::size_t> ends_; // where each string ends in bytes_
    bool updating_ = false;
};

} // namespace zengero
