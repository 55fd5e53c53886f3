#pragma once

#include "window/MessageBoxes.h"

#include <exception>
#include <string>

namespace zengero {

// The failure's message in the system's narrow encoding: what() of a
// standard exception, "Out of memory" when memory ran out.
std::string FailureMessage(const std::exception_ptr &failure);

// The error box for a failure's message: application title, stop icon, the
// message with its closing period.
TMessageBoxSpec ErrorBoxSpec(const std::string &message);

// Shows the error box for a failure that left a handler; the program then
// goes on.
void ReportFailure(const std::exception_ptr &failure);

// Runs an event handler; a failure that leaves it goes to the error box.
template <class Handler>
void CallHandler(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

} // namespace zengero
