/*
 * Checks file access on POSIX: a list without read permission yields code 5, the program directory
 * comes from the executable's link in /proc rather than the current directory, and a FIFO with no
 * writer reads as an empty list already at its end.
 */
#include "tests/support/OpenErrorCode.h"
#include "tests/support/TempDirectory.h"
#include "os/Exceptions.h"
#include "search/Dictionaries.h"
#include "search/WordListReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zengero;
using testing_support::OpenErrorCode;
using testing_support::TTempDirectory;

namespace {

TEST(FileAccessTest, UnreadableFileIsAccessDenied)
{
    TTempDirectory dir;
    const auto file = dir.Write("titkos.dat", "alma\r\n");
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(file.c_str(), 0);
    // Root reads every file, so the open is tried by a child that has given
    // up its privileges.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Under root the child switches to group and user 65534; if either call fails it exits
        // with 99, which the parent turns into a skip rather than a failure.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(99);
        ::_exit(OpenErrorCode(file.string()));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99)
        GTEST_SKIP() << "cannot drop to an unprivileged user here";
    EXPECT_EQ(WEXITSTATUS(status), 5);
}

TEST(FileAccessTest, ProgramDirectoryIsTheExecutablesFolder)
{
    const std::string expected =
        std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    const auto previous = std::filesystem::current_path();
    // Moving to the root first shows that the result does not follow the current directory; the
    // old directory is restored afterwards.
    std::filesystem::current_path("/");
    EXPECT_EQ(ProgramDirectory(), expected);
    std::filesystem::current_path(previous);
}

TEST(FileAccessTest, FifoWithoutWriterReadsAsEmpty)
{
    TTempDirectory dir;
    const auto fifo = dir.Path() / "cso.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TWordListReader reader = OpenWordList(fifo.string());
    EXPECT_EQ(reader.ReadWord(), "");
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
