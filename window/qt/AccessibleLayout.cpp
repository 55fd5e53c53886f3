/*
 * Installs an accessibility factory that gives screen readers a reshaped tree for two kinds of
 * widget. Group boxes list their direct children in order, without windows and pictures, take
 * their title as name when none is set, and report that they label those children. A list's scroll
 * bar containers are Qt children of the list itself; here the widget holding the list counts them
 * as extra children after its own, and each container reports that holder as its parent, so
 * walking down and walking up agree.
 */
#include "window/qt/AccessibleLayout.h"

#include "window/qt/AccessibleChildList.h"
#include "window/qt/ListBox.h"
#include "window/qt/Picture.h"

#include <QGroupBox>

namespace zengero {

namespace {

// A frame as Qt presents one, named by its title and labelling what it
// holds, less the picture.
class TAccessibleGroupBox final : public TAccessibleChildList {
public:
    explicit TAccessibleGroupBox(QGroupBox *box) : TAccessibleChildList(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        // The title stands in for the name only when no accessible name was set on the box.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox *>(widget())->title();
        return QAccessibleWidget::text(t);
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        // match is a flag mask; the box claims to label its children only when it has a name to
        // label them with.
        if ((match & QAccessible::Labelled) && !text(QAccessible::Name).isEmpty())
            for (QWidget *child : Children())
                related.emplace_back(QAccessible::queryAccessibleInterface(child), QAccessible::Labelled);
        return related;
    }

protected:
    QWidgetList Children() const override
    {
        QWidgetList children;
        // childCount, child and indexOfChild from the base class all call this, so counts and
        // indexes stay consistent as long as the filter stays the same.
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && !qobject_cast<TPicture *>(w))
                children.append(w);
        return children;
    }
};

// Where Qt keeps a list's scroll bar: its parent says so, the list does
// not, so the holder is its parent's child instead, beside the list.
bool HoldsListScrollBar(const QObject *object)
{
    // The parent test comes first; the object names are the ones Qt gives its scroll area's bar
    // containers.
    return qobject_cast<const TListBox *>(object->parent())
           && (object->objectName() == QLatin1String("qt_scrollarea_vcontainer")
               || object->objectName() == QLatin1String("qt_scrollarea_hcontainer"));
}

QWidgetList ListScrollBarHolders(const QWidget &parent)
{
    QWidgetList holders;
    // Only lists directly under parent, and only their direct children, are searched, matching
    // what HoldsListScrollBar accepts.
    for (const TListBox *list : parent.findChildren<TListBox *>(Qt::FindDirectChildrenOnly))
        for (QWidget *w : list->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (HoldsListScrollBar(w))
                holders.append(w);
    return holders;
}

class TAccessibleScrollBarHolder final : public QAccessibleWidget {
public:
    explicit TAccessibleScrollBarHolder(QWidget *holder) : QAccessibleWidget(holder, QAccessible::Client) {}

    QAccessibleInterface *parent() const override
    {
        // Two steps up: container to list, then list to the list's parent, so the container
        // appears as a sibling of the list rather than its child.
        return QAccessible::queryAccessibleInterface(widget()->parentWidget()->parentWidget());
    }
};

// The widget that holds a list: its children as Qt counts them, then the
// list's scroll bar holders.
class TAccessibleListHolder final : public QAccessibleWidget {
public:
    explicit TAccessibleListHolder(QWidget *holder) : QAccessibleWidget(holder) {}

    int childCount() const override
    {
        // For example, three own children and one list with both bar containers give five.
        return QAccessibleWidget::childCount() + static_cast<int>(ListScrollBarHolders(*widget()).size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        // Negative indexes also go to the base class, which decides what to return for them.
        if (index < own)
            return QAccessibleWidget::child(index);
        const QWidgetList holders = ListScrollBarHolders(*widget());
        // With three own children, index 4 gives the second holder, holders.at(1).
        return index - own < holders.size() ? QAccessible::queryAccessibleInterface(holders.at(index - own)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const auto at = ListScrollBarHolders(*widget()).indexOf(qobject_cast<QWidget *>(child->object()));
        // The inverse of child: the holder at position 1 with three own children gives index 4.
        return at < 0 ? -1 : QAccessibleWidget::childCount() + static_cast<int>(at);
    }
};

QAccessibleInterface *AccessibleLayout(const QString &className, QObject *object)
{
    // Radio groups are created as QGroupBox too, so they get the same treatment.
    if (className == QLatin1String("QGroupBox"))
        return new TAccessibleGroupBox(static_cast<QGroupBox *>(object));
    // Any other class name returns null, leaving the interface to Qt or to other factories.
    if (className != QLatin1String("QWidget"))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (HoldsListScrollBar(widget))
        return new TAccessibleScrollBarHolder(widget);
    // Only a widget with a TListBox among its direct children is treated as a list holder.
    if (widget->findChild<TListBox *>(QString(), Qt::FindDirectChildrenOnly))
        return new TAccessibleListHolder(widget);
    return nullptr;
}

} // namespace

void UseAccessibleLayout()
{
    // The static's initializer runs once, so the factory is installed on the first call only.
    static const bool installed = (QAccessible::installFactory(AccessibleLayout), true);
    (void)installed;
}

} // namespace zengero
