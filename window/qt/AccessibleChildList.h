#pragma once

#include <QAccessibleWidget>
#include <QWidget>

namespace zengero {

// A widget's interface whose children are just the widgets Children()
// names, in that order: what a screen reader should walk, leaving out what
// only decorates.
class TAccessibleChildList : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(Children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

protected:
    virtual QWidgetList Children() const = 0;
};

} // namespace zengero
