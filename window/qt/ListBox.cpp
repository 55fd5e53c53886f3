#include "window/qt/ListBox.h"

#include <QStyledItemDelegate>

#include <algorithm>

namespace zengero {

namespace {

// Rows are the text line of 13 pixels that the layout is made for, with the
// text's descent at the row's foot. The font's own height leaves no room
// above capitals for their accents: Ő would be drawn as O.
class TTextLineDelegate final : public QStyledItemDelegate {
public:
    static constexpr int kRowHeight = 13;
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize natural = QStyledItemDelegate::sizeHint(option, index);
        return {natural.width(), std::max(kRowHeight, option.fontMetrics.height())};
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignBottom;
    }
};

} // namespace

TListBox::TListBox(QWidget *parent) : QListView(parent), items_(this)
{
    setModel(&items_);
    setItemDelegate(new TTextLineDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height, so appending needs no measuring.
    setUniformItemSizes(true);
}

} // namespace zengero
