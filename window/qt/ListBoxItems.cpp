/*
 * Presents the bytes held in THitStrings to Qt views as a flat list, decoding each row only when a
 * view asks for it. Clear and Append tell the views of each change as it happens, by a reset or a
 * row insertion. Between BeginUpdate and EndUpdate they tell them nothing, and the one reset
 * opened by BeginUpdate covers every change.
 */
#include "window/qt/ListBoxItems.h"

#include "os/TextCodec.h"

namespace zengero {

int TListBoxItems::rowCount(const QModelIndex &parent) const
{
    // A valid parent would be a row, and rows have no children, so such a parent gets zero rows.
    return parent.isValid() ? 0 : static_cast<int>(strings_.Count());
}

QVariant TListBoxItems::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return QString::fromStdString(os::AnsiToUnicode(strings_.String(static_cast<std::size_t>(index.row()))));
}

void TListBoxItems::Clear()
{
    if (strings_.Count() == 0)
        return;
    // During an update the reset opened by BeginUpdate already covers this clear.
    if (!updating_)
        beginResetModel();
    strings_.Clear();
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
    // Nesting is not counted, so the first EndUpdate ends the update however many BeginUpdate
    // calls came before it.
    if (!updating_)
        return;
    updating_ = false;
    endResetModel();
}

void TListBoxItems::Append(std::string_view item)
{
    if (updating_) {
        strings_.Append(item);
        return;
    }
    // The row is announced only once the store has taken it: a refused
    // string leaves the views as they were.
    const int row = rowCount();
    strings_.CheckRoomForOneMore();
    beginInsertRows({}, row, row);
    strings_.Append(item);
    endInsertRows();
}

} // namespace zengero
