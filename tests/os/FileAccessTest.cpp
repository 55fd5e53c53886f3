/*
 * Checks the message EInOutError gives for each code, and the number OpenErrorCode reports for
 * each refused open, with separate Windows and POSIX expectations.
 */
#include "tests/support/OpenErrorCode.h"
#include "tests/support/TempDirectory.h"
#include "os/Exceptions.h"
#include "search/WordListReader.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace zengero;
using testing_support::OpenErrorCode;
using testing_support::TTempDirectory;

namespace {

TEST(FileAccessTest, InOutErrorMessages)
{
    // Seven codes have their own text. Any other code, zero included, falls back to "I/O error"
    // followed by the number.
    const std::pair<int, const char *> table[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
        {21, "I/O error 21"},
        {0, "I/O error 0"},
    };
    for (const auto &[code, message] : table)
        EXPECT_EQ(EInOutError(code).Message(), message);
}

TEST(FileAccessTest, RefusedOpensGiveTheirErrorNumbers)
{
    TTempDirectory dir;
    const auto file = dir.Write("lista.dat", "alma\r\n");
    EXPECT_EQ(OpenErrorCode((dir.Path() / "nincs.dat").string()), 2);
#ifdef _WIN32
    EXPECT_EQ(OpenErrorCode((file / "alatta.dat").string()), 3); // ERROR_PATH_NOT_FOUND
    EXPECT_EQ(OpenErrorCode(dir.Path().string()), 5);            // a folder cannot be read as a file
    EXPECT_NE(OpenErrorCode(std::string(5000, 'a')), 0);
#else
    // A path through a regular file fails with ENOTDIR, which counts as not found (2). A folder
    // and an overlong name give their raw errno.
    EXPECT_EQ(OpenErrorCode((file / "alatta.dat").string()), 2); // ENOTDIR
    EXPECT_EQ(OpenErrorCode(dir.Path().string()), EISDIR);       // a folder reads as I/O error 21
    EXPECT_EQ(OpenErrorCode(std::string(5000, 'a')), ENAMETOOLONG);
#endif
    EXPECT_EQ(OpenErrorCode(file.string()), 0);
}

} // namespace
