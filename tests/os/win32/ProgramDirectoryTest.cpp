/*
 * Checks that ProgramDirectory names the folder holding the test executable, as an absolute path
 * ending in a backslash, and that changing the current directory leaves it unchanged.
 */
#include "tests/support/TempDirectory.h"
#include "os/ProgramDirectory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

using namespace zengero;
using testing_support::TTempDirectory;

namespace {

TEST(ProgramDirectoryTest, IsTheExecutablesFolderWithATrailingBackslash)
{
    const std::string directory = ProgramDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '\\');
    EXPECT_TRUE(std::filesystem::path(directory).is_absolute()) << directory;
    EXPECT_TRUE(std::filesystem::is_regular_file(directory + ZENGERO_TEST_EXECUTABLE_NAME)) << directory;
}

TEST(ProgramDirectoryTest, DoesNotFollowTheCurrentDirectory)
{
    const std::string before = ProgramDirectory();
    TTempDirectory elsewhere;
    char previous[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryA(MAX_PATH, previous), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryA(elsewhere.Path().string().c_str()));
    // The old directory is put back before the comparison, so a failed expectation does not leave
    // the process in the temporary folder.
    const std::string after = ProgramDirectory();
    ::SetCurrentDirectoryA(previous);
    EXPECT_EQ(after, before);
}

} // namespace
