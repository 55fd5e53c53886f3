#include "os/Exceptions.h"
#include "os/FileAccess.h"
#include "os/posix/PosixErrorNumber.h"

#include <cerrno>
#include <unistd.h>
#include <vector>

namespace zengero::os {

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
