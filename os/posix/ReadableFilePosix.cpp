/*
 * Opens files for reading on POSIX and wraps the descriptor in a byte source that owns and closes
 * it, with errno values turned into EInOutError by PosixInOutError.
 */
#include "os/Exceptions.h"
#include "os/FileAccess.h"
#include "os/posix/PosixErrorNumber.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zengero::os {

namespace {

class TPosixReadableFile final : public TByteSource {
public:
    explicit TPosixReadableFile(int fd) : fd_(fd) {}
    // Owns the descriptor: it is closed on destruction, and copying is deleted so it is closed
    // only once.
    ~TPosixReadableFile() override { ::close(fd_); }
    TPosixReadableFile(const TPosixReadableFile &) = delete;
    TPosixReadableFile &operator=(const TPosixReadableFile &) = delete;

    std::size_t Read(char *buffer, std::size_t size) override
    {
        for (;;) {
            // A read interrupted by a signal is retried; any other failure throws.
            const ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0)
                return static_cast<std::size_t>(n);
            if (errno != EINTR)
                throw PosixInOutError(errno);
        }
    }

private:
    int fd_;
};

} // namespace

std::unique_ptr<TByteSource> OpenFileForReading(const std::string &path)
{
    // O_NONBLOCK keeps a FIFO without a writer from hanging the open; reads
    // are blocking again afterwards.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw PosixInOutError(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        // errno is saved before close, which may overwrite it.
        const int error = errno;
        ::close(fd);
        throw PosixInOutError(error);
    }
    return std::make_unique<TPosixReadableFile>(fd);
}

} // namespace zengero::os
