#include "os/TextCodec.h"

#include <gtest/gtest.h>

#include <string>
#ifndef _WIN32
#include <iconv.h>
#endif

using namespace zengero;

namespace {

#ifndef _WIN32
// Windows converts with the system's own tables; iconv is the reference
// elsewhere.
std::string Iconv(const std::string &from, const std::string &to, std::string text)
{
    iconv_t cd = ::iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return "<no iconv>";
    std::string out(text.size() * 4 + 4, '\0');
    char *in = text.data(), *outPtr = out.data();
    std::size_t inLeft = text.size(), outLeft = out.size();
    const auto result = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        return "<invalid>";
    out.resize(out.size() - outLeft);
    return out;
}

TEST(TextCodecTest, EveryDefinedByteAgreesWithIconv)
{
    for (int b = 1; b < 256; ++b) {
        const std::string ansi(1, static_cast<char>(b));
        const std::string expected = Iconv("CP1250", "UTF-8", ansi);
        if (expected == "<invalid>")
            continue; // the five bytes Windows-1250 leaves undefined
        EXPECT_EQ(os::AnsiToUnicode(ansi), expected) << "byte " << b;
        EXPECT_EQ(os::UnicodeToAnsi(expected), ansi) << "byte " << b;
    }
}
#endif

TEST(TextCodecTest, UndefinedBytesRoundTrip)
{
    for (const unsigned char b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const std::string ansi(1, static_cast<char>(b));
        EXPECT_EQ(os::UnicodeToAnsi(os::AnsiToUnicode(ansi)), ansi);
    }
}

TEST(TextCodecTest, HungarianLettersAndUnrepresentableCharacters)
{
    EXPECT_EQ(os::UnicodeToAnsi("kéz ő ű Ő Ű"), "k\xE9z \xF5 \xFB \xD5 \xDB");
    EXPECT_EQ(os::AnsiToUnicode("t\xFBz"), "tűz");
    // Neither Cyrillic nor an emoji fits: each character becomes one '?'.
    EXPECT_EQ(os::UnicodeToAnsi("Жa😀"), "?a?");
    // Broken UTF-8: each bad byte becomes one '?'.
    EXPECT_EQ(os::UnicodeToAnsi("a\xFF"
                                "b\xC3"),
              "a?b?");
    EXPECT_EQ(os::UnicodeToAnsi("\xC0\xAF"), "??"); // overlong
#ifdef _WIN32
    // Windows decodes the halves of an encoded surrogate its own way; what
    // counts is that nothing of them is taken for a letter.
    const std::string surrogate = os::UnicodeToAnsi("\xED\xA0\x80");
    EXPECT_FALSE(surrogate.empty());
    EXPECT_EQ(surrogate.find_first_not_of('?'), std::string::npos) << surrogate;
#else
    EXPECT_EQ(os::UnicodeToAnsi("\xED\xA0\x80"), "???"); // surrogate
#endif
    EXPECT_EQ(os::UnicodeToAnsi(""), "");
}

} // namespace
