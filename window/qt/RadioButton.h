#pragma once

#include <QPointer>
#include <QRadioButton>

namespace zengero {

// A radio button that the Tab key reaches only while it is checked; the
// mouse and the arrow keys still reach the others.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(const QString &text, QWidget *parent);

    // The titled frame that the button lies within on the screen without
    // being its child. Assistive tools hear the frame's title as the label
    // of the button's group.
    QWidget *GroupFrame() const { return groupFrame_; }
    void SetGroupFrame(QWidget *frame) { groupFrame_ = frame; }

private:
    void UpdateTabStop();

    QPointer<QWidget> groupFrame_;
};

} // namespace zengero
