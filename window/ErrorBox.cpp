/*
 * Turns an exception that left a handler into a critical message box: FailureMessage picks the
 * text, ErrorBoxSpec builds the box, and ReportFailure joins them.
 */
#include "window/ErrorBox.h"

#include "os/TextCodec.h"
#include "search/ErrorBoxText.h"
#include "window/ApplicationTexts.h"

#include <new>

namespace zengero {

std::string FailureMessage(const std::exception_ptr &failure)
{
    // bad_alloc must be caught before std::exception, which it derives from, to get its fixed
    // text.
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc &) {
        return "Out of memory";
    } catch (const std::exception &e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

TMessageBoxSpec ErrorBoxSpec(const std::string &message)
{
    return {ApplicationTitle(), QString::fromStdString(os::NativeToUnicode(ErrorBoxText(message))),
            QMessageBox::Critical};
}

void ReportFailure(const std::exception_ptr &failure)
{
    try {
        ShowMessageBox(ErrorBoxSpec(FailureMessage(failure)));
    } catch (...) {
        // Nothing is left to report a failure of the box itself with.
    }
}

} // namespace zengero
