#include "tests/support/CurrentDirectory.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/TempDirectory.h"
#include "export/HitListFile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zengero;
using testing_support::ReadBytes;
using testing_support::TCurrentDirectory;
using testing_support::TTempDirectory;

namespace {

TEST(HitListFileTest, WritesEachItemWithCrLfAndNothingElse)
{
    struct TCase {
        std::vector<std::string> items;
        std::string bytes;
    };
    const TCase table[] = {
        {{}, ""},
        {{"alma", "palma"}, "\x61\x6C\x6D\x61\x0D\x0A\x70\x61\x6C\x6D\x61\x0D\x0A"},
        {{"k\xE9z"}, "\x6B\xE9\x7A\x0D\x0A"}, // Windows-1250 bytes stay as they are
        {{"", " a b\t", "alma", "alma"}, "\r\n a b\t\r\nalma\r\nalma\r\n"},
    };
    TTempDirectory dir;
    const auto file = dir.Path() / "kimenet.txt";
    for (const auto &[items, bytes] : table) {
        SaveHitList(items, file.string());
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

TEST(HitListFileTest, ReplacesALongerFileExactly)
{
    TTempDirectory dir;
    const auto file = dir.Write("kimenet.txt", std::string(5000, 'x'));
    SaveHitList({"alma", "palma"}, file.string());
    EXPECT_EQ(ReadBytes(file), "alma\r\npalma\r\n");
    SaveHitList({"dal"}, file.string());
    EXPECT_EQ(ReadBytes(file), "dal\r\n");
}

TEST(HitListFileTest, PathIsInTheExecutablesFolderWhateverTheCurrentDirectory)
{
    const auto testsFolder = std::filesystem::canonical(ZENGERO_TESTS_FOLDER);
    TTempDirectory elsewhere;
    TCurrentDirectory current(elsewhere.Path());
    EXPECT_EQ(HitListPath(), (testsFolder / "kimenet.txt").string());
}

} // namespace
