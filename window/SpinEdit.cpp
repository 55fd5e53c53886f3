/*
 * A numeric box whose value is always read back from its text with ParseInteger. Typing is never
 * validated or corrected, and the range applies only when stepping and on losing focus. Equal
 * minimum and maximum mean no range beyond 32 bits.
 */
#include "window/SpinEdit.h"

#include "window/IntegerText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace zengero {

TSpinEdit::TSpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value, QWidget *parent)
    : QAbstractSpinBox(parent), minValue_(minValue), maxValue_(maxValue)
{
    setAccelerated(false);
    ShowValue(Clamped(value));
}

std::int32_t TSpinEdit::Value() const
{
    // Text that does not parse reads as the minimum.
    return ParseInteger(text().toStdString()).value_or(minValue_);
}

void TSpinEdit::SetText(const QString &text)
{
    lineEdit()->setText(text);
}

QValidator::State TSpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString &) const {}

void TSpinEdit::stepBy(int steps)
{
    // Summed in 64 bits, so stepping up from the int32 maximum cannot overflow before clamping. In
    // a 2 to 20 box at 20, +1 gives 21, which is clamped to 20.
    ShowValue(Clamped(std::int64_t{Value()} + steps));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Both directions stay enabled at the limits; Clamped keeps the value in range.
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // One step whatever the modifiers; Qt would take ten with Ctrl.
        stepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The box has no page step.
        event->accept();
        return;
    default:
        QAbstractSpinBox::keyPressEvent(event);
    }
}

void TSpinEdit::wheelEvent(QWheelEvent *event)
{
    // The wheel does not step the box; it scrolls whatever holds it.
    event->ignore();
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    if (minValue_ == maxValue_)
        return;
    const std::int32_t value = Value();
    // Text that does not parse reads as the minimum, which is in range, so it is left as typed.
    if (value < minValue_ || value > maxValue_)
        ShowValue(Clamped(value));
}

std::int64_t TSpinEdit::Clamped(std::int64_t value) const
{
    if (minValue_ != maxValue_)
        return std::clamp<std::int64_t>(value, minValue_, maxValue_);
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                    std::numeric_limits<std::int32_t>::max());
}

void TSpinEdit::ShowValue(std::int64_t value)
{
    lineEdit()->setText(QString::number(value));
}

} // namespace zengero
