#pragma once

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace zengero {

// The strings of a list box, each kept as the exact bytes it was given (the
// word lists' code page) and shown decoded.
class TListBoxItems : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void Clear();
    void Append(std::string item);

    // Between these, views hear of the strings only once, at the end: a
    // search appends without the event loop running, so nothing draws the
    // list meanwhile, and a signal per row would dominate a large search.
    void BeginUpdate();
    void EndUpdate();
    const std::vector<std::string> &Strings() const { return items_; }

private:
    std::vector<std::string> items_;
    bool updating_ = false;
};

} // namespace zengero
