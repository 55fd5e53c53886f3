#pragma once

#include <QRadioButton>

namespace zengero {

// A radio button that the Tab key reaches only while it is checked; the
// mouse and the arrow keys still reach the others.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(const QString &text, QWidget *parent);

private:
    void UpdateTabStop();
};

} // namespace zengero
