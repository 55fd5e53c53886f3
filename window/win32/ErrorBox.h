#pragma once

#include <exception>

namespace zengero {

// Shows the error box for a failure that left a handler; the program then
// goes on.
void ReportFailure(const std::exception_ptr &failure) noexcept;

// Runs a handler; a failure that leaves it goes to the error box, so no
// exception ever leaves a window procedure.
template <class Handler> void CallHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace zengero
