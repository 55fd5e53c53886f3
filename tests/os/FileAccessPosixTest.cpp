/*
 * Tests, on POSIX, how errno values become EInOutError numbers and messages, and how opening and
 * reading word lists through OpenWordList and TWordListReader report real failures. The table
 * tests pin down the mapping. The others cause the errors for real, with a symlink to
 * /proc/self/mem, chmod under an unprivileged user, and a FIFO, each inside a TTempDirectory.
 */
#include "tests/support/CurrentDirectory.h"
#include "tests/support/InChildProcess.h"
#include "tests/support/OpenErrorCode.h"
#include "tests/support/TempDirectory.h"
#include "os/Exceptions.h"
#include "os/posix/PosixErrorNumber.h"
#include "os/ProgramDirectory.h"
#include "search/WordListReader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

using namespace zengero;
using testing_support::AsUnprivilegedUser;
using testing_support::OpenErrorCode;
using testing_support::TCurrentDirectory;
using testing_support::TTempDirectory;

namespace {

TEST(FileAccessTest, ErrnoGivesItsNumberAndMessage)
{
    // ENOENT and ENOTDIR both become 2, EACCES and EPERM 5, and EIO 100 with its own text. Every
    // other value keeps its Linux number with only the generic text, even where that number has a
    // Windows message of its own, as ENETDOWN's 100 and EISCONN's 106 show.
    const struct {
        int errnoValue;
        int number;
        const char *message;
    } table[] = {
        {ENOENT, 2, "File not found"},
        {ENOTDIR, 2, "File not found"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EIO, 100, "Disk read error"},
        // Linux numbers that the message table knows with a Windows meaning.
        {ESRCH, 3, "I/O error 3"},
        {EINTR, 4, "I/O error 4"},
        {ENETDOWN, 100, "I/O error 100"},
        {ENETUNREACH, 101, "I/O error 101"},
        {EISCONN, 106, "I/O error 106"},
        {EISDIR, 21, "I/O error 21"},
        {EMFILE, 24, "I/O error 24"},
    };
    for (const auto &row : table) {
        const EInOutError error = os::PosixInOutError(row.errnoValue);
        EXPECT_EQ(error.ErrorCode(), row.number) << row.errnoValue;
        EXPECT_EQ(error.Message(), row.message) << row.errnoValue;
    }
}

// Only the four errno values that truly mean not found or access denied may carry a Windows text.
// Any other value from 1 to 199 must not, even when its number matches a Windows code.
TEST(FileAccessTest, NoErrnoBorrowsAWindowsMeaning)
{
    const std::set<std::string_view> windowsTexts = {
        "File not found",          "Invalid filename", "Too many open files",  "File access denied",
        "Read beyond end of file", "Disk full",        "Invalid numeric input"};
    const std::set<int> sameMeaning = {ENOENT, ENOTDIR, EACCES, EPERM};
    for (int errnoValue = 1; errnoValue < 200; ++errnoValue) {
        if (sameMeaning.count(errnoValue))
            continue;
        EXPECT_FALSE(windowsTexts.count(os::PosixInOutError(errnoValue).Message())) << errnoValue;
    }
}

// Reading the first page of the process's own memory fails with EIO.
TEST(FileAccessTest, DeviceErrorWhileReadingIsADiskReadError)
{
    TTempDirectory dir;
    const auto list = dir.Path() / "magyar.dat";
    std::filesystem::create_symlink("/proc/self/mem", list);
    try {
        TWordListReader reader = OpenWordList(list.string());
        // The catch accepts an EInOutError from either the open or this first read. FAIL is
        // reached only if both succeed.
        reader.ReadWord();
        FAIL() << "the read did not fail";
    } catch (const EInOutError &error) {
        EXPECT_EQ(error.ErrorCode(), 100);
        EXPECT_EQ(error.Message(), "Disk read error");
    }
}

TEST(FileAccessTest, UnreadableFileIsAccessDenied)
{
    TTempDirectory dir;
    const auto file = dir.Write("titkos.dat", "alma\r\n");
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(file.c_str(), 0);
    // Root ignores mode 0, so the open is tried as an unprivileged user. The folder stays
    // searchable, so the refusal comes from the file's own mode. An empty result means no such
    // user could be taken on, and the test then skips.
    const auto code = AsUnprivilegedUser([&] { return std::to_string(OpenErrorCode(file.string())); });
    if (!code)
        GTEST_SKIP() << "cannot drop to an unprivileged user here";
    EXPECT_EQ(*code, "5");
}

TEST(FileAccessTest, ProgramDirectoryIsTheExecutablesFolder)
{
    // canonical resolves the link to the running test binary. Moving to / shows that the result
    // does not depend on the current folder, and that it ends in a slash.
    const std::string expected = std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
    TCurrentDirectory root("/");
    EXPECT_EQ(ProgramDirectory(), expected);
}

TEST(FileAccessTest, FifoWithoutWriterReadsAsEmpty)
{
    TTempDirectory dir;
    const auto fifo = dir.Path() / "cso.dat";
    // The test goes on only if opening the FIFO does not wait for a writer. With none, the first
    // read gives an empty word and leaves the reader at its end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    TWordListReader reader = OpenWordList(fifo.string());
    EXPECT_EQ(reader.ReadWord(), "");
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
