#include "window/HandlerCall.h"

#include "os/Exceptions.h"
#include "window/MessageBoxSpec.h"
#include "window/win32/MessageBoxes.h"

namespace zengero {

void ReportFailure(const std::exception_ptr &failure) noexcept
{
    try {
        ShowMessageBox(ErrorBoxSpec(FailureMessage(failure)));
    } catch (...) {
        // Nothing is left to report a failure of the box itself with.
    }
}

} // namespace zengero
