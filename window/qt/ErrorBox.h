#pragma once

#include <exception>

namespace zengero {

// Shows the error box for a failure that left a handler; the program then
// goes on.
void ReportFailure(const std::exception_ptr &failure);

// Runs an event handler; a failure that leaves it goes to the error box.
template <class Handler> void CallHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace zengero
