#include "window/qt/Panel.h"

#include "window/qt/AccessibleChildList.h"

#include <QLabel>

namespace zengero {

namespace {

// The panel only groups what it holds for the eye: to a screen reader it is
// a plain client area (a layout filler), not a frame of its own. A label
// without text says nothing; a screen reader walking the panel passes over
// it.
class TAccessiblePanel final : public TAccessibleChildList {
public:
    explicit TAccessiblePanel(TPanel *panel) : TAccessibleChildList(panel, QAccessible::Client) {}

protected:
    QWidgetList Children() const override
    {
        QWidgetList children;
        for (QWidget *w : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const auto *label = qobject_cast<QLabel *>(w);
            if (!w->isWindow() && !(label && label->text().isEmpty()))
                children.append(w);
        }
        return children;
    }
};

QAccessibleInterface *AccessiblePanel(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TPanel"))
        return new TAccessiblePanel(static_cast<TPanel *>(object));
    return nullptr;
}

} // namespace

TPanel::TPanel(QWidget *parent) : QFrame(parent)
{
    static const bool accessible = (QAccessible::installFactory(AccessiblePanel), true);
    (void)accessible;
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

} // namespace zengero
