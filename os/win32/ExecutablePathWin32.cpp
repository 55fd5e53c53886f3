#include "os/Exceptions.h"
#include "os/FileAccess.h"

#include <windows.h>

#include <vector>

namespace zengero::os {

std::string ExecutableFilePath()
{
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            throw EInOutError(static_cast<int>(::GetLastError()));
        // A path that filled the buffer may have been cut short.
        if (n < buffer.size())
            return std::string(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace zengero::os
