#include "os/TextCodec.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace zengero;

namespace {

// The suites run on a Hungarian system, as the program's users do; the word
// lists' bytes are Windows-1250.
TEST(AnsiCodePageTest, SystemCodePageIsWindows1250)
{
    EXPECT_EQ(::GetACP(), 1250u) << "run the tests with a Hungarian locale (tools/wine-run sets one)";
}

TEST(AnsiCodePageTest, EveryByteSurvivesARoundTrip)
{
    for (int b = 1; b < 256; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        const std::string unicode = os::AnsiToUnicode(ansi);
        EXPECT_FALSE(unicode.empty()) << "byte " << b;
        EXPECT_EQ(os::UnicodeToAnsi(unicode), ansi) << "byte " << b;
    }
}

TEST(AnsiCodePageTest, SystemTextsBecomeUtf8)
{
    EXPECT_EQ(os::NativeToUnicode("C:\\Zenger\xF5\\kimenet.txt"), "C:\\Zengerő\\kimenet.txt");
    // Look-alikes are not put in place of missing letters.
    EXPECT_EQ(os::UnicodeToAnsi("Å ﬁ ＂"), "? ? ?");
}

} // namespace
