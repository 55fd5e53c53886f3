#pragma once

#include "window/FormDescription.h"

#include <QAbstractSpinBox>

#include <cstdint>

namespace zengero {

// A numeric box that lets any text be typed. Its value is read from the text
// when asked for; text that is no integer reads as the minimum and stays as
// typed. The arrows and the Up and Down keys step from the value read and
// clamp; leaving the box replaces an integer out of range by the nearer bound.
class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    TSpinEdit(const TSpinRange &range, QWidget *parent);

    std::int32_t Value() const;
    std::int32_t MinValue() const { return range_.MinValue; }
    std::int32_t MaxValue() const { return range_.MaxValue; }
    // Replaces the text as typing would, without clamping.
    void SetText(const QString &text);
    // Writes the value as decimal text, clamped into the range.
    void SetValue(std::int64_t value);
    static constexpr int StepSize() { return 1; }

    // What a screen reader reads and sets: the value as the box reads it. A
    // value set there is written as the arrows write theirs. It is a double,
    // as assistive tools give it, so that the box rounds and clamps it itself.
    double AccessibleValue() const { return Value(); }
    // The nearest integer, clamped; not a number changes nothing.
    void SetAccessibleValue(double value);
    // The box's text field, which a screen reader reads as the box's text.
    QLineEdit *Editor() const { return lineEdit(); }

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void ShowText(const std::string &text);

    TSpinRange range_;
};

} // namespace zengero
