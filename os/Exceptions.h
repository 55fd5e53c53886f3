#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace zengero {

// Base of every failure the program reports. The message is in the system's
// narrow encoding and is what the error box shows (before its period rule).
class EZengeroError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    std::string Message() const { return what(); }
};

// An input/output failure of a word list, carrying the error number whose
// message it shows.
class EInOutError : public EZengeroError {
public:
    explicit EInOutError(int errorCode);
    // A system whose error numbers are not Windows' gives its own message.
    EInOutError(int errorCode, const std::string &message);
    int ErrorCode() const { return errorCode_; }

private:
    int errorCode_;
};

// The hit-list file could not be created or emptied.
class EFCreateError : public EZengeroError {
public:
    using EZengeroError::EZengeroError;
};

// The hit-list text could not be written in full.
class EWriteError : public EZengeroError {
public:
    EWriteError() : EZengeroError("Stream write error") {}
};

// The message of a failure in the system's narrow encoding: what() of a
// standard exception, "Out of memory" when memory ran out.
std::string FailureMessage(const std::exception_ptr &failure);

// The message the run-time library gives an input/output error number.
std::string InOutErrorMessage(int errorCode);

} // namespace zengero
