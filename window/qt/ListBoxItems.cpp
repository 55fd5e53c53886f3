#include "window/qt/ListBoxItems.h"

#include "os/TextCodec.h"

#include <limits>
#include <stdexcept>

namespace zengero {

int TListBoxItems::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(ends_.size());
}

QVariant TListBoxItems::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(os::AnsiToUnicode(String(static_cast<std::size_t>(index.row()))));
}

std::string_view TListBoxItems::String(std::size_t row) const
{
    const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
    return std::string_view(bytes_).substr(begin, ends_[row] - begin);
}

std::vector<std::string> TListBoxItems::Strings() const
{
    std::vector<std::string> strings;
    strings.reserve(ends_.size());
    for (std::size_t row = 0; row < ends_.size(); ++row)
        strings.emplace_back(String(row));
    return strings;
}

void TListBoxItems::Clear()
{
    if (ends_.empty())
        return;
    if (!updating_)
        beginResetModel();
    bytes_.clear();
    ends_.clear();
    if (!updating_)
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

void TListBoxItems::Append(std::string_view item)
{
    // A view counts its rows in an int.
    if (ends_.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("Unable to insert a line");
    const int row = rowCount();
    if (!updating_)
        beginInsertRows({}, row, row);
    bytes_.append(item);
    ends_.push_back(bytes_.size());
    if (!updating_)
        endInsertRows();
}

} // namespace zengero
