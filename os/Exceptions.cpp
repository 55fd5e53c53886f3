/*
 * Turns error numbers and captured exceptions into the message texts the program reports.
 */
#include "os/Exceptions.h"

#include <new>

namespace zengero {

std::string InOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    // Numbers outside the table keep their value in the text, so 32 reads "I/O error 32".
    default: return "I/O error " + std::to_string(errorCode);
    }
}

// The text comes from the table, so the number and the message agree.
EInOutError::EInOutError(int errorCode) : EZengeroError(InOutErrorMessage(errorCode)), errorCode_(errorCode)
{
}

EInOutError::EInOutError(int errorCode, const std::string &message) : EZengeroError(message), errorCode_(errorCode)
{
}

std::string FailureMessage(const std::exception_ptr &failure)
{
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

} // namespace zengero
