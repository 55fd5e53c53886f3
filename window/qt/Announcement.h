#pragma once

#include <QWidget>

namespace zengero {

// What a screen reader is to say without moving the focus, as a sighted
// user sees a caption change: an empty notification that shows itself
// named after the news. It takes no room and draws nothing.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget *parent);

    void Announce(const QString &news);
};

} // namespace zengero
