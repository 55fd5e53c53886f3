// How a save fails on POSIX systems; the system's failures differ between
// POSIX and Windows, and the Windows ones are in the win32 suite.

#include "tests/support/InChildProcess.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/SaveFailure.h"
#include "tests/support/TempDirectory.h"
#include "export/HitListFile.h"
#include "os/Exceptions.h"
#include "search/ErrorBoxText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fcntl.h>
#include <optional>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zengero;
using testing_support::AsUnprivilegedUser;
using testing_support::InChild;
using testing_support::ReadBytes;
using testing_support::SaveFailure;
using testing_support::TTempDirectory;

namespace {

// Another program holding a POSIX record lock on the whole of a file, until
// it goes out of scope. A process of its own: a record lock of this one would
// vanish as soon as the save closed its own descriptor of the file.
class TRecordLockHolder {
public:
    explicit TRecordLockHolder(const std::filesystem::path &file)
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(file.c_str(), O_RDWR);
            struct flock whole {};
            whole.l_type = F_WRLCK;
            whole.l_whence = SEEK_SET;
            const char held = fd >= 0 && ::fcntl(fd, F_SETLK, &whole) == 0 ? 'y' : 'n';
            if (::write(ready[1], &held, 1) != 1)
                ::_exit(1);
            char ignored;
            while (::read(release[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_ = release[1];
        char held = 'n';
        locked_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~TRecordLockHolder()
    {
        if (release_ >= 0)
            ::close(release_);
        if (child_ > 0)
            ::waitpid(child_, nullptr, 0);
    }
    TRecordLockHolder(const TRecordLockHolder &) = delete;
    TRecordLockHolder &operator=(const TRecordLockHolder &) = delete;

    bool Locked() const { return locked_; }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

TEST(SaveFailureTest, UncreatableFileGivesTheFullPathAndKeepsItsContent)
{
    TTempDirectory dir;
    const std::string folder = dir.Path().string();
    std::filesystem::create_directory(dir.Path() / "kimenet.txt");
    std::filesystem::create_directory(dir.Path() / "al");
    // A program that locks with fcntl holds this one. It starts first, so
    // that it does not inherit the flock below.
    const auto recordLocked = dir.Write("rekord.txt", "masik program\r\n");
    std::optional<TRecordLockHolder> recordHolder(std::in_place, recordLocked);
    ASSERT_TRUE(recordHolder->Locked());
    const auto held = dir.Write("foglalt.txt", "regi tartalom\r\n");
    // Another save holds this one.
    const int holder = ::open(held.c_str(), O_RDWR);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    struct TCase {
        std::string path, message;
    };
    const TCase table[] = {
        {folder + "/kimenet.txt", "Cannot create file \"" + folder + "/kimenet.txt\". Is a directory"},
        {folder + "/./al/../kimenet.txt", "Cannot create file \"" + folder + "/kimenet.txt\". Is a directory"},
        {folder + "/nincs/kimenet.txt",
         "Cannot create file \"" + folder + "/nincs/kimenet.txt\". No such file or directory"},
        {held.string(), "Cannot create file \"" + held.string() + "\". Resource temporarily unavailable"},
        {recordLocked.string(),
         "Cannot create file \"" + recordLocked.string() + "\". Resource temporarily unavailable"},
    };
    for (const auto &[path, message] : table) {
        EXPECT_EQ(SaveFailure(path), message) << path;
        EXPECT_EQ(ErrorBoxText(SaveFailure(path)), message + ".");
    }
    EXPECT_EQ(ReadBytes(held), "regi tartalom\r\n");
    EXPECT_EQ(ReadBytes(recordLocked), "masik program\r\n");
    // Both are free again once released.
    ::close(holder);
    EXPECT_EQ(SaveFailure(held.string()), "");
    recordHolder.reset();
    EXPECT_EQ(SaveFailure(recordLocked.string()), "");
    EXPECT_EQ(ReadBytes(recordLocked), "alma\r\npalma\r\n");
}

TEST(SaveFailureTest, ReadOnlyFileIsRefusedToAnUnprivilegedUser)
{
    TTempDirectory dir;
    ::chmod(dir.Path().c_str(), 0755);
    const auto file = dir.Write("kimenet.txt", "regi\r\n");
    ::chmod(file.c_str(), 0444);
    // Root writes every file, so the save runs in a child that gives up its
    // privileges.
    const auto message = AsUnprivilegedUser([&] { return SaveFailure(file.string()); });
    if (!message)
        GTEST_SKIP() << "cannot drop to an unprivileged user here";
    EXPECT_EQ(*message, "Cannot create file \"" + file.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(file), "regi\r\n");
}

TEST(SaveFailureTest, FullDeviceGivesStreamWriteError)
{
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full here";
    TTempDirectory dir;
    const auto file = dir.Path() / "kimenet.txt";
    std::filesystem::create_symlink("/dev/full", file);
    EXPECT_EQ(ErrorBoxText(SaveFailure(file.string())), "Stream write error.");
    // An empty list writes nothing, so it cannot fail to.
    EXPECT_NO_THROW(SaveHitList({}, file.string()));
}

TEST(SaveFailureTest, ShortWriteKeepsThePartThatArrived)
{
    TTempDirectory dir;
    const auto file = dir.Write("kimenet.txt", std::string(100, 'x'));
    // A file-size limit of 5 bytes cuts the 13-byte text after "alma\r".
    const auto message = InChild([&] {
        const rlimit limit{5, 5};
        if (::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(testing_support::kChildCannotSetUp);
        return SaveFailure(file.string());
    });
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(*message, "Stream write error");
    EXPECT_EQ(ReadBytes(file), "alma\r");
}

} // namespace
