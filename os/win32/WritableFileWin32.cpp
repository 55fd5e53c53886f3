#include "os/CreateFailureMessage.h"
#include "os/Exceptions.h"
#include "os/WritableFile.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace zengero::os {

namespace {

class TWin32WritableFile final : public TWritableFile {
public:
    explicit TWin32WritableFile(HANDLE handle) : handle_(handle) {}
    ~TWin32WritableFile() override { Close(); }
    TWin32WritableFile(const TWin32WritableFile &) = delete;
    TWin32WritableFile &operator=(const TWin32WritableFile &) = delete;

    std::size_t Write(const char *data, std::size_t size) override
    {
        // One request, unless the text is beyond what one WriteFile takes.
        std::size_t done = 0;
        while (handle_ != INVALID_HANDLE_VALUE && done < size) {
            const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - done, MAXDWORD));
            DWORD written = 0;
            const BOOL ok = ::WriteFile(handle_, data + done, wanted, &written, nullptr);
            done += written;
            if (!ok || written != wanted)
                break;
        }
        return done;
    }

    bool Close() override
    {
        if (handle_ == INVALID_HANDLE_VALUE)
            return true;
        const bool stored = ::CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return stored;
    }

private:
    HANDLE handle_;
};

// The system's own text for an error code, from its message table in the
// default language; empty when it has none that fits 256 bytes.
std::string SystemErrorDescription(DWORD error)
{
    char text[256];
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                          text, sizeof text, nullptr);
    return std::string(text, length);
}

} // namespace

std::string FullPathName(const std::string &path)
{
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetFullPathNameA(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        // A path the system cannot expand is shown as it was given.
        if (n == 0)
            return path;
        if (n < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(n);
    }
}

std::unique_ptr<TWritableFile> CreateFileForWriting(const std::string &path)
{
    // Share mode 0: nobody else may open the file while it is written.
    const HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Taken first: working out the full path may change the last error.
        const DWORD error = ::GetLastError();
        throw EFCreateError(CreateFailureMessage(FullPathName(path), SystemErrorDescription(error)));
    }
    return std::make_unique<TWin32WritableFile>(handle);
}

} // namespace zengero::os
