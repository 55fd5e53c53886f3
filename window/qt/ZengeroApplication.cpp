/*
 * A QApplication whose event dispatch catches any exception escaping a handler, passes it to
 * ReportFailure, and reports the event as handled.
 */
#include "window/qt/ZengeroApplication.h"

#include "window/HandlerCall.h"

namespace zengero {

TZengeroApplication::TZengeroApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

bool TZengeroApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportFailure(std::current_exception());
        return true;
    }
}

} // namespace zengero
