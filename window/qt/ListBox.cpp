#include "window/qt/ListBox.h"

namespace zengero {

TListBox::TListBox(QWidget *parent) : QListView(parent), items_(this)
{
    setModel(&items_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the font's height, so appending needs no measuring.
    setUniformItemSizes(true);
}

} // namespace zengero
