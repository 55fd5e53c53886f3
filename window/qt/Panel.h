#pragma once

#include <QFrame>

namespace zengero {

// A raised frame one pixel wide that holds controls. Assistive tools see
// its children except labels that show nothing.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);
};

} // namespace zengero
