#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zengero::testing_support {

// Counts the paint events a widget receives while the counter lives.
class TPaintCounter final : public QObject {
public:
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace zengero::testing_support
