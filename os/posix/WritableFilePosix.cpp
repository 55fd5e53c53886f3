#include "os/CreateFailureMessage.h"
#include "os/Exceptions.h"
#include "os/WritableFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zengero::os {

namespace {

class TPosixWritableFile final : public TWritableFile {
public:
    explicit TPosixWritableFile(int fd) : fd_(fd) {}
    ~TPosixWritableFile() override { Close(); }
    TPosixWritableFile(const TPosixWritableFile &) = delete;
    TPosixWritableFile &operator=(const TPosixWritableFile &) = delete;

    // A POSIX write may stop short without an error; it is continued until
    // the data is stored or the system refuses, so one request succeeds or
    // fails as a whole, as on Windows.
    std::size_t Write(const char *data, std::size_t size) override
    {
        std::size_t done = 0;
        while (fd_ >= 0 && done < size) {
            const ssize_t n = ::write(fd_, data + done, size - done);
            if (n > 0)
                done += static_cast<std::size_t>(n);
            else if (n == 0 || errno != EINTR)
                break;
        }
        return done;
    }

    bool Close() override
    {
        if (fd_ < 0)
            return true;
        // The locks go with the descriptor.
        const bool stored = ::close(fd_) == 0;
        fd_ = -1;
        return stored;
    }

private:
    int fd_;
};

[[noreturn]] void ThrowCreateFailure(const std::string &path, int error)
{
    throw EFCreateError(CreateFailureMessage(FullPathName(path), std::strerror(error)));
}

} // namespace

std::string FullPathName(const std::string &path)
{
    std::error_code ignored;
    auto full = std::filesystem::absolute(path, ignored);
    if (full.empty())
        full = path;
    return full.lexically_normal().string();
}

std::unique_ptr<TWritableFile> CreateFileForWriting(const std::string &path)
{
    // Not O_TRUNC: the file is emptied only once it is ours, so a file that
    // another save holds keeps its content.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        ThrowCreateFailure(path, errno);
    auto file = std::make_unique<TPosixWritableFile>(fd);

    // POSIX has no share modes; exclusive advisory locks keep every other
    // save, and any program that asks for either kind of lock, out while it
    // is open. On Linux flock and fcntl locks do not see each other, so both
    // are taken; the open-file-description kind is the fcntl lock that
    // conflicts with other programs' record locks without being lost when
    // this process closes some other descriptor of the file.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        ThrowCreateFailure(path, errno);
    struct flock wholeFile {};
    wholeFile.l_type = F_WRLCK;
    wholeFile.l_whence = SEEK_SET;
    // F_OFD_SETLK is Linux's. A file system without record locks is still
    // written: flock holds it.
    if (::fcntl(fd, F_OFD_SETLK, &wholeFile) != 0 && (errno == EAGAIN || errno == EACCES))
        ThrowCreateFailure(path, errno);

    // Devices such as /dev/full cannot be truncated, and need not be.
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        ThrowCreateFailure(path, errno);
    if (S_ISREG(status.st_mode) && ::ftruncate(fd, 0) != 0)
        ThrowCreateFailure(path, errno);
    return file;
}

} // namespace zengero::os
