/*
 * Tests on Windows the message given when the hit list cannot be saved, and how the file is shared
 * while it is being written. SaveFailure tries a save to a path and returns the message, which is
 * empty when the save succeeds. The expected text is built by CreateFailureMessage from the full
 * path and SystemText's wording for a Win32 error code, so the checks hold in any system language.
 * TFileHandle stands in for another program holding the file with chosen access and sharing.
 */
#include "tests/support/ReadBytes.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/SaveFailure.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/FileHandle.h"
#include "export/HitListFile.h"
#include "os/CreateFailureMessage.h"
#include "os/Exceptions.h"
#include "os/WritableFile.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace zengero;
using testing_support::ReadBytes;
using testing_support::SaveFailure;
using testing_support::TCurrentDirectory;
using testing_support::TFileHandle;
using testing_support::TTempDirectory;

namespace {

// Whatever the system's wording, the message is that of this error code.
std::string SystemText(DWORD error)
{
    // FormatMessageA returns how many characters it wrote, or 0 on failure, so an unknown code
    // gives an empty text.
    char text[256];
    const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                          text, sizeof text, nullptr);
    return std::string(text, length);
}

TEST(CreateFailureTest, NamesTheFullPathAndTheSystemsReason)
{
    TTempDirectory dir;
    const std::string folder = dir.Path().string();
    const std::string held = dir.Write("kimenet.txt", "regi tartalom\r\n").string();
    const std::string asFolder = folder + "\\mappa.txt";
    ASSERT_TRUE(::CreateDirectoryA(asFolder.c_str(), nullptr));
    ASSERT_TRUE(::CreateDirectoryA((folder + "\\al").c_str(), nullptr));
    // Another program holds the file, even one that lets everyone in.
    TFileHandle other(held, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    ASSERT_TRUE(other.IsOpen());
    // The relative paths in the table below are resolved against the temporary folder.
    TCurrentDirectory current(folder);

    struct TCase {
        std::string path, fullPath;
        DWORD error;
    };
    // The held file reached by its full path, a relative path and a roundabout path must each be
    // reported under the same full path. A folder named like a text file gives access denied, and
    // a missing folder gives path not found.
    const TCase table[] = {
        {held, held, ERROR_SHARING_VIOLATION},
        {"kimenet.txt", held, ERROR_SHARING_VIOLATION},
        {".\\al\\..\\kimenet.txt", held, ERROR_SHARING_VIOLATION},
        {asFolder, asFolder, ERROR_ACCESS_DENIED},
        {"nincs\\kimenet.txt", folder + "\\nincs\\kimenet.txt", ERROR_PATH_NOT_FOUND},
    };
    for (const auto &[path, fullPath, error] : table) {
        const std::string message = SaveFailure(path);
        EXPECT_EQ(message, os::CreateFailureMessage(fullPath, SystemText(error))) << path;
        // The reason is there, without the system's closing period or line end.
        ASSERT_GT(message.size(), ("Cannot create file \"" + fullPath + "\". ").size()) << path;
        // A last byte above 0x20 means the message ends in neither a space nor a control character
        // such as the line end.
        EXPECT_NE(message.back(), '.') << path;
        EXPECT_GT(static_cast<unsigned char>(message.back()), 0x20) << path;
    }
    // None of the failed attempts may change the held file's content.
    EXPECT_EQ(ReadBytes(held), "regi tartalom\r\n");
}

TEST(CreateFailureTest, FileIsFreeAgainOnceReleased)
{
    TTempDirectory dir;
    const std::string file = dir.Write("kimenet.txt", "regi\r\n").string();
    {
        TFileHandle other(file, GENERIC_READ | GENERIC_WRITE, 0);
        ASSERT_TRUE(other.IsOpen());
        // A handle that shares nothing blocks the save. Once it is closed, the same save succeeds
        // and leaves the file holding alma and palma, each ending in CR LF.
        EXPECT_NE(SaveFailure(file), "");
    }
    EXPECT_EQ(SaveFailure(file), "");
    EXPECT_EQ(ReadBytes(file), "alma\r\npalma\r\n");
}

TEST(CreateFailureTest, SaveHoldsTheFileForItselfAlone)
{
    // While the hit list is written nobody else gets in; afterwards anyone may.
    TTempDirectory dir;
    const std::string file = dir.Write("kimenet.txt", "").string();
    {
        auto writing = os::CreateFileForWriting(file);
        // A reader willing to share both reading and writing is still refused, so the writing
        // handle shares nothing. After the block that handle is gone and a plain reader gets in.
        EXPECT_EQ(TFileHandle(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE).Error(),
                  static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    }
    EXPECT_TRUE(TFileHandle(file, GENERIC_READ, FILE_SHARE_READ).IsOpen());
}

TEST(CreateFailureTest, ReadOnlyFileKeepsItsContent)
{
    TTempDirectory dir;
    const std::string file = dir.Write("kimenet.txt", "regi\r\n").string();
    // The read-only attribute must make the save fail with access denied. The attribute is cleared
    // right after the attempt, before any check, whatever the outcome.
    ASSERT_TRUE(::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    // Wine keeps the attribute in the Unix permissions, which root ignores.
    if (TFileHandle(file, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).IsOpen()) {
        ::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        GTEST_SKIP() << "read-only files can be written here (Wine run as root)";
    }
    const std::string message = SaveFailure(file);
    ::SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(message, os::CreateFailureMessage(file, SystemText(ERROR_ACCESS_DENIED)));
    // The refused save must leave the old content untouched.
    EXPECT_EQ(ReadBytes(file), "regi\r\n");
}

} // namespace
