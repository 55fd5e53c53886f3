/*
 * Keeps the value as the text of QAbstractSpinBox's line edit and reads it through the
 * SpinEditRules functions against range_. validate accepts every text and fixup changes nothing,
 * so typing is never blocked or rewritten. Stepping, SetValue and leaving the box all write
 * through ShowText. The accessibility interface presents the value, range and step, and makes the
 * text field the box's child and its text. Each text change sends a value-change event while
 * assistive technology is active.
 */
#include "window/qt/SpinEdit.h"

#include "window/SpinEditRules.h"
#include "window/qt/AccessibleLineEdit.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zengero {

namespace {

// A spin box as Qt presents one: its value, range and step, and its text
// field's text, read through TLineEditText as the box's own.
class TAccessibleSpinEdit final : public QAccessibleWidget, public QAccessibleValueInterface, public TLineEditText {
public:
    explicit TAccessibleSpinEdit(TSpinEdit *box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        // Value, text and editable-text requests are answered by this object itself; the text ones
        // go through TLineEditText, which reads Edit().
        case QAccessible::ValueInterface: return static_cast<QAccessibleValueInterface *>(this);
        case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface: return static_cast<QAccessibleEditableTextInterface *>(this);
        default: return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text t) const override
    {
        // The value is read as the raw text, so a screen reader hears what is typed even when it
        // is no integer.
        if (t == QAccessible::Value)
            return Box()->text();
        return QAccessibleWidget::text(t);
    }
    using TLineEditText::text;

    // The text field is the box's one child: its own events (a selection
    // as the box is entered) then come from a part of the box, not from a
    // nameless object outside the tree.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(Box()->Editor()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == Box()->Editor() ? 0 : -1;
    }

    QVariant currentValue() const override { return Box()->AccessibleValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        bool isNumber = false;
        // A variant that does not convert to a number, such as the text "abc", leaves the box
        // unchanged.
        const double number = value.toDouble(&isNumber);
        if (isNumber)
            Box()->SetAccessibleValue(number);
    }
    QVariant maximumValue() const override { return Box()->MaxValue(); }
    QVariant minimumValue() const override { return Box()->MinValue(); }
    QVariant minimumStepSize() const override { return TSpinEdit::StepSize(); }

protected:
    QLineEdit *Edit() const override { return Box()->Editor(); }

private:
    TSpinEdit *Box() const { return static_cast<TSpinEdit *>(widget()); }
};

QAccessibleInterface *AccessibleSpinEdit(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TSpinEdit"))
        return new TAccessibleSpinEdit(static_cast<TSpinEdit *>(object));
    return nullptr;
}

} // namespace

TSpinEdit::TSpinEdit(const TSpinRange &range, QWidget *parent) : QAbstractSpinBox(parent), range_(range)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleSpinEdit), true);
    (void)accessible;
    UseAccessibleLineEdits();
    // Holding an arrow keeps taking steps of one instead of speeding up.
    setAccelerated(false);
    ShowText(SpinText(range.Value));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        // Every text change counts here, typing included, and the event is built only while
        // accessibility is active.
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, AccessibleValue());
            QAccessible::updateAccessibility(&event);
        }
    });
}

std::int32_t TSpinEdit::Value() const
{
    return SpinValue(text().toStdString(), range_);
}

void TSpinEdit::SetText(const QString &text)
{
    lineEdit()->setText(text);
}

void TSpinEdit::SetValue(std::int64_t value)
{
    ShowText(ClampedText(value, range_));
}

void TSpinEdit::SetAccessibleValue(double value)
{
    // A NaN is rejected before the clamp and the cast, which are not defined for it.
    if (std::isnan(value) || isReadOnly())
        return;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    // Clamping to the int32 range keeps the cast in range; for example, 3e12 becomes 2147483647,
    // and SetValue then clamps it into range_. nearbyint rounds with the current rounding mode, by
    // default to the nearest value and ties to even, so 2.5 gives 2.
    SetValue(static_cast<std::int64_t>(std::nearbyint(std::clamp(value, lowest, highest))));
}

QValidator::State TSpinEdit::validate(QString &, int &) const
{
    // Every text is acceptable, so Qt never refuses a keystroke or calls for a fixup.
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString &) const
{
}

void TSpinEdit::stepBy(int steps)
{
    // Steps from the value read from the current text; a negative count steps down.
    ShowText(SteppedText(text().toStdString(), range_, steps));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // One step whatever the modifiers; Qt would take ten with Ctrl.
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        // Accepting the event keeps it from reaching the parent.
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The box has no page step.
        event->accept();
        return;
    // Typing and every other key go to the base class.
    default: QAbstractSpinBox::keyPressEvent(event);
    }
}

void TSpinEdit::wheelEvent(QWheelEvent *event)
{
    // The wheel does not step the box; it scrolls whatever holds it.
    event->ignore();
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    // The base runs first so that its focus-out handling is done before the text is replaced.
    // TextOnLeaving gives nothing when the text may stay; for example, with a range of 1 to 10,
    // "25" becomes "10" and "abc" stays.
    QAbstractSpinBox::focusOutEvent(event);
    if (const auto clamped = TextOnLeaving(text().toStdString(), range_))
        ShowText(*clamped);
}

void TSpinEdit::ShowText(const std::string &text)
{
    // setText emits textChanged, so the accessibility event from the constructor follows each
    // write.
    lineEdit()->setText(QString::fromStdString(text));
}

} // namespace zengero
