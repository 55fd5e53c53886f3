/*
 * Holds a word list open through a second Windows handle and checks how the list's own open fares
 * against each access and share mode of that handle. The table expects 0 where the open succeeds
 * and the Windows error otherwise. A refused OpenWordList throws EInOutError, whose number the
 * error box shows. While a list is open, others may still read it, but writers and deletion are
 * refused.
 */
#include "tests/support/OpenErrorCode.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/FileHandle.h"
#include "os/Exceptions.h"
#include "search/ErrorBoxText.h"
#include "search/WordListReader.h"

#include <gtest/gtest.h>

using namespace zengero;
using testing_support::OpenErrorCode;
using testing_support::TFileHandle;
using testing_support::TTempDirectory;

namespace {

TEST(SharingTest, ListHeldByAnotherHandle)
{
    TTempDirectory dir;
    const std::string list = dir.Write("magyarag.dat", "alma\r\n").string();
    struct TCase {
        const char *holder;
        DWORD access, shareMode;
        int errorCode;
    };
    // A writer blocks the open whatever it shares, and a reader blocks it only when it shares
    // nothing.
    const TCase table[] = {
        {"writer letting others read", GENERIC_WRITE, FILE_SHARE_READ, ERROR_SHARING_VIOLATION},
        {"writer sharing everything", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, ERROR_SHARING_VIOLATION},
        {"reader sharing nothing", GENERIC_READ, 0, ERROR_SHARING_VIOLATION},
        {"reader letting others read", GENERIC_READ, FILE_SHARE_READ, 0},
    };
    for (const auto &[holder, access, shareMode, errorCode] : table) {
        TFileHandle other(list, access, shareMode);
        ASSERT_TRUE(other.IsOpen()) << holder;
        EXPECT_EQ(OpenErrorCode(list), errorCode) << holder;
    }
}

TEST(SharingTest, SharingViolationShowsItsNumber)
{
    TTempDirectory dir;
    const std::string list = dir.Write("angol.dat", "apple\r\n").string();
    TFileHandle writer(list, GENERIC_WRITE, FILE_SHARE_READ);
    ASSERT_TRUE(writer.IsOpen());
    try {
        OpenWordList(list);
        FAIL() << "the open should be refused";
    } catch (const EInOutError &error) {
        // 32 is ERROR_SHARING_VIOLATION, the same value the table above expects.
        EXPECT_EQ(error.ErrorCode(), 32);
        EXPECT_EQ(ErrorBoxText(error.Message()), "I/O error 32.");
    }
}

TEST(SharingTest, OpenListLetsOthersReadButNotWrite)
{
    TTempDirectory dir;
    const std::string list = dir.Write("magyar.dat", "alma\r\nkorte\r\n").string();
    TWordListReader reader = OpenWordList(list);
    EXPECT_TRUE(TFileHandle(list, GENERIC_READ, FILE_SHARE_READ).IsOpen());
    EXPECT_EQ(TFileHandle(list, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE).Error(),
              static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // Deleting fails while the reader holds the list, and its words can still be read afterwards.
    EXPECT_FALSE(::DeleteFileA(list.c_str()));
    EXPECT_EQ(reader.ReadWord(), "alma");
    EXPECT_EQ(reader.ReadWord(), "korte");
}

} // namespace
