#pragma once

#include <windows.h>

#include <string>

namespace zengero::testing_support {

// A handle of "another program" on a file, closed when it goes.
class TFileHandle {
public:
    TFileHandle(const std::string &path, DWORD access, DWORD shareMode)
        : handle_(
            ::CreateFileA(path.c_str(), access, shareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
          error_(IsOpen() ? ERROR_SUCCESS : ::GetLastError())
    {
    }
    ~TFileHandle()
    {
        if (IsOpen())
            ::CloseHandle(handle_);
    }
    TFileHandle(const TFileHandle &) = delete;
    TFileHandle &operator=(const TFileHandle &) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Why the open was refused.
    DWORD Error() const { return error_; }

private:
    HANDLE handle_;
    DWORD error_;
};

} // namespace zengero::testing_support
