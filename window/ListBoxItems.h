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
    const std::vector<std::string> &Strings() const { return items_; }

private:
    std::vector<std::string> items_;
};

} // namespace zengero
