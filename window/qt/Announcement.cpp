#include "window/qt/Announcement.h"

#include <QAccessibleWidget>

namespace zengero {

namespace {

// Screen readers speak a notification when it comes into view.
class TAccessibleAnnouncement final : public QAccessibleWidget {
public:
    explicit TAccessibleAnnouncement(TAnnouncement *announcement)
        : QAccessibleWidget(announcement, QAccessible::Notification)
    {
    }
};

QAccessibleInterface *AccessibleAnnouncement(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TAnnouncement"))
        return new TAccessibleAnnouncement(static_cast<TAnnouncement *>(object));
    return nullptr;
}

} // namespace

TAnnouncement::TAnnouncement(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleAnnouncement), true);
    (void)accessible;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

// Shown anew, so that the same news twice is said twice.
void TAnnouncement::Announce(const QString &news)
{
    hide();
    setAccessibleName(news);
    show();
}

} // namespace zengero
