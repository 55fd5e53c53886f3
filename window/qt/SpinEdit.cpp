#include "window/qt/SpinEdit.h"

#include "window/SpinEditRules.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zengero {

TSpinEdit::TSpinEdit(const TSpinRange &range, QWidget *parent) : QAbstractSpinBox(parent), range_(range)
{
    setAccelerated(false);
    ShowText(SpinText(range.Value));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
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
    if (std::isnan(value) || isReadOnly())
        return;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    SetValue(static_cast<std::int64_t>(std::nearbyint(std::clamp(value, lowest, highest))));
}

QValidator::State TSpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString &) const
{
}

void TSpinEdit::stepBy(int steps)
{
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
        event->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The box has no page step.
        event->accept();
        return;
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
    QAbstractSpinBox::focusOutEvent(event);
    if (const auto clamped = TextOnLeaving(text().toStdString(), range_))
        ShowText(*clamped);
}

void TSpinEdit::ShowText(const std::string &text)
{
    lineEdit()->setText(QString::fromStdString(text));
}

} // namespace zengero
