#pragma once

#include <QApplication>

namespace zengero {

// The application object. Any exception that an event leaves unhandled is
// shown in the error box instead of ending the program.
class TZengeroApplication : public QApplication {
public:
    TZengeroApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace zengero
