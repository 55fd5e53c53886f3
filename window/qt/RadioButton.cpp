#include "window/qt/RadioButton.h"

namespace zengero {

TRadioButton::TRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    UpdateTabStop();
    connect(this, &QAbstractButton::toggled, this, &TRadioButton::UpdateTabStop);
}

void TRadioButton::UpdateTabStop()
{
    setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace zengero
