/*
 * Opens an existing file for reading on Windows and wraps its handle as a byte source whose Read
 * passes each request straight to ReadFile and whose destructor closes the handle. A failed open
 * and a failed read both throw EInOutError with the system's error code.
 */
#include "os/Exceptions.h"
#include "os/FileAccess.h"

#include <windows.h>

#include <algorithm>

namespace zengero::os {

namespace {

class TWin32ReadableFile final : public TByteSource {
public:
    explicit TWin32ReadableFile(HANDLE handle) : handle_(handle) {}
    ~TWin32ReadableFile() override { ::CloseHandle(handle_); }
    TWin32ReadableFile(const TWin32ReadableFile &) = delete;
    TWin32ReadableFile &operator=(const TWin32ReadableFile &) = delete;

    std::size_t Read(char *buffer, std::size_t size) override
    {
        // ReadFile counts in DWORD, so a larger request is capped and the caller gets back fewer
        // bytes than it asked for.
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
        DWORD got = 0;
        if (!::ReadFile(handle_, buffer, wanted, &got, nullptr)) {
            const DWORD error = ::GetLastError();
            // A pipe whose writer has gone is at its end, not broken.
            if (error == ERROR_BROKEN_PIPE)
                return 0;
            throw EInOutError(static_cast<int>(error));
        }
        // A successful read of zero bytes is the end of the file.
        return got;
    }

private:
    HANDLE handle_;
};

} // namespace

std::unique_ptr<TByteSource> OpenFileForReading(const std::string &path)
{
    // Others may read the list meanwhile, but nobody may change it.
    const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw EInOutError(static_cast<int>(::GetLastError()));
    return std::make_unique<TWin32ReadableFile>(handle);
}

} // namespace zengero::os
