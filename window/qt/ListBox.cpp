#include "window/qt/ListBox.h"

#include <QAccessible>
#include <QFocusEvent>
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

void TListBox::Clear()
{
    items_.Clear();
    scrollToTop();
}

void TListBox::focusInEvent(QFocusEvent *event)
{
    const bool hadCurrent = currentIndex().isValid();
    // Qt makes the first row current, yet selects it not.
    QListView::focusInEvent(event);
    if (!currentIndex().isValid() || event->reason() == Qt::MouseFocusReason)
        return;
    if (!hadCurrent)
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    // The row's focus event, if any, came before the list's own, which a
    // screen reader takes as the last word; the current row's follows it,
    // on the first entry and on every return.
    QMetaObject::invokeMethod(this, &TListBox::AnnounceCurrentRow, Qt::QueuedConnection);
}

void TListBox::AnnounceCurrentRow()
{
    if (!hasFocus() || !currentIndex().isValid() || !QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(currentIndex().row());
    QAccessible::updateAccessibility(&event);
}

} // namespace zengero
