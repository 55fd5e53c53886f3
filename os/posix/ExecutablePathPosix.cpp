#include "os/Exceptions.h"
#include "os/FileAccess.h"
#include "os/posix/PosixErrorNumber.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace zengero::os {

// Linux: the kernel names the running executable in /proc/self/exe. Another
// POSIX system needs its own way here.
std::string ExecutableFilePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0)
            throw PosixInOutError(errno);
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace zengero::os
