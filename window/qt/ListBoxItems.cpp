#include "window/qt/ListBoxItems.h"

#include "os/TextCodec.h"

#include <limits>
#include <stdexcept>

namespace zengero {

int TListBoxItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

QVariant TListBoxItems::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(os::AnsiToUnicode(items_[static_cast<std::size_t>(index.row())]));
}

void TListBoxItems::Clear()
{
    if (items_.empty())
        return;
    if (updating_) {
        items_.clear();
        return;
    }
    beginResetModel();
    items_.clear();
    endResetModel();
}

void TListBoxItems::BeginUpdate()
{
    if (updating_)
        return;
    beginResetModel();
    updating_ = true;
}

void TListBoxItems::EndUpdate()
{
    if (!updating_)
        return;
    updating_ = false;
    endResetModel();
}

void TListBoxItems::Append(std::string item)
{
    // A view counts its rows in an int.
    if (items_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("Unable to insert a line");
    if (updating_) {
        items_.push_back(std::move(item));
        return;
    }
    const int row = rowCount();
    beginInsertRows({}, row, row);
    items_.push_back(std::move(item));
    endInsertRows();
}

} // namespace zengero
