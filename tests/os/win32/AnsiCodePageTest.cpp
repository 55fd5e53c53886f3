#include "os/TextCodec.h"
#include "os/win32/TextCodecWin32.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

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

// The system's own normalization is the reference: every letter of the code
// page, decomposed by it, converts back to the letter's byte, and each code
// point the conversion takes for another is that one's composed form.
TEST(AnsiCodePageTest, DecomposedLettersConvertAsTheSystemComposesThem)
{
    const auto normalize = [](NORM_FORM form, const std::wstring &text) {
        wchar_t out[16]{};
        const int length = ::NormalizeString(form, text.c_str(), static_cast<int>(text.size()), out, 16);
        return std::wstring(out, static_cast<std::size_t>(length > 0 ? length : 0));
    };
    const auto utf8 = [](const std::wstring &wide) {
        char out[64]{};
        const int length =
            ::WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), out, 64, nullptr, nullptr);
        return std::string(out, static_cast<std::size_t>(length));
    };
    int decomposed = 0;
    for (int b = 0x80; b < 256; ++b) {
        wchar_t letter = 0;
        const char byte = static_cast<char>(b);
        ::MultiByteToWideChar(1250, 0, &byte, 1, &letter, 1);
        const std::wstring parts = normalize(NormalizationD, std::wstring(1, letter));
        ASSERT_FALSE(parts.empty()) << "byte " << b;
        if (parts.size() > 1)
            ++decomposed;
        EXPECT_EQ(os::UnicodeToAnsi(utf8(parts)), std::string(1, byte)) << "byte " << b;
    }
    EXPECT_EQ(decomposed, 76) << "the letters of Windows-1250 with an accent";
    // (U+0340 is left out: "a" with it composes to "à", which the code page
    // lacks, so the conversion keeps "a" and only the mark becomes '?'.)
    for (const wchar_t c : {L'\u0341', L'\u037E', L'\u0387', L'\u1FEF', L'\u1FFD', L'\u212A'}) {
        const std::wstring composed = normalize(NormalizationC, L"a" + std::wstring(1, c));
        EXPECT_EQ(os::UnicodeToAnsi(utf8(L"a" + std::wstring(1, c))), os::UnicodeToAnsi(utf8(composed)))
            << "U+" << std::hex << static_cast<int>(c);
    }
}

// The window's UTF-16 goes to the code page in one step, by the same rules
// as UTF-8 does: one '?' for each character the code page lacks, whether it
// is a pair of surrogate halves or a lone half.
TEST(AnsiCodePageTest, Utf16ConvertsAsItsUtf8Would)
{
    const struct {
        const wchar_t *wide;
        const char *ansi;
    } cases[] = {
        {L"", ""},
        {L"k\u00E9z \u0151\u0171", "k\xE9z \xF5\xFB"},
        {L"ke\u0301z o\u030B", "k\xE9z \xF5"},
        {L"a\xD83D\xDE00-", "a?-"},
        {L"a\xD800-\xDC00", "a?-?"},
        {L"\u0416\u00C5", "??"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(os::WideToAnsi(c.wide), c.ansi) << c.ansi;
}

} // namespace
