#pragma once

#include "window/HitStrings.h"

#include <QAbstractListModel>

#include <string>
#include <string_view>
#include <vector>

namespace zengero {

// The strings of a list box as a model: kept as the exact bytes they were
// given (THitStrings) and shown decoded.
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
    std::size_t Count() const { return strings_.Count(); }
    std::vector<std::string> Strings() const { return strings_.Strings(); }

private:
    THitStrings strings_;
    bool updating_ = false;
};

} // namespace zengero
