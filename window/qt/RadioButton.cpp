/*
 * Gives the radio button an accessibility interface and a Tab stop that follows its checked state.
 * The factory, installed on the first construction, answers only for objects of class
 * zengero::TRadioButton. Its interface reports the checkable, checked and pressed state and offers
 * a toggle action while the button is enabled. It falls back to the button's text for a name and
 * adds the group frame as a Label relation. The constructor sets the focus policy and sets it
 * again on every toggled signal.
 */
#include "window/qt/RadioButton.h"

#include <QAccessibleWidget>

namespace zengero {

namespace {

// A radio button as Qt presents one, and labelled by the frame around it,
// so that a screen reader announces the group.
class TAccessibleRadioButton final : public QAccessibleWidget {
public:
    explicit TAccessibleRadioButton(TRadioButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override
    {
        // A name set with setAccessibleName wins; without one, the visible text serves.
        if (t == QAccessible::Name && Button()->accessibleName().isEmpty())
            return Button()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled button lists no toggle, and doAction below also refuses one asked for.
        if (Button()->isEnabled())
            names.prepend(toggleAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != toggleAction())
            return QAccessibleWidget::doAction(name);
        if (Button()->isEnabled())
            Button()->click();
    }

    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        // The frame is added only when the relation asked for includes Label. groupFrame_ is a
        // QPointer, so a frame that has been destroyed reads as null and adds nothing.
        if ((match & QAccessible::Label) && Button()->GroupFrame())
            if (QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(Button()->GroupFrame()))
                related.emplace_back(frame, QAccessible::Label);
        return related;
    }

private:
    TRadioButton *Button() const { return static_cast<TRadioButton *>(widget()); }
};

QAccessibleInterface *AccessibleRadioButton(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TRadioButton"))
        return new TAccessibleRadioButton(static_cast<TRadioButton *>(object));
    return nullptr;
}

} // namespace

TRadioButton::TRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleRadioButton), true);
    (void)accessible;
    // Sets the policy for the starting state, since toggled fires only on later changes.
    UpdateTabStop();
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::UpdateTabStop);
}

void TRadioButton::UpdateTabStop()
{
    // StrongFocus lets Tab stop on the checked button. ClickFocus keeps the others out of the Tab
    // chain while a click still focuses them.
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace zengero
