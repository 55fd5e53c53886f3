#pragma once

#include "os/Exceptions.h"
#include "window/MessageBoxContent.h"

#include <exception>

// How both windows run their event handlers: a failure that leaves a handler
// goes to the error box and the program goes on, so no exception ever leaves
// the toolkit's event code.
namespace zengero {

// Shows the error box for a failure.
inline void ReportFailure(const std::exception_ptr &failure) noexcept
{
    try {
        ShowMessageBox(ErrorBoxContent(FailureMessage(failure)));
    } catch (...) {
        // Nothing is left to report a failure of the box itself with.
    }
}

template <class Handler> void CallHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace zengero
