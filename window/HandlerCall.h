#pragma once

#include <exception>

// How both windows run their event handlers: a failure that leaves a handler
// goes to the error box and the program goes on, so no exception ever leaves
// the toolkit's event code.
namespace zengero {

// Shows the error box for a failure; each window defines it with its own box.
void ReportFailure(const std::exception_ptr &failure) noexcept;

template <class Handler> void CallHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace zengero
