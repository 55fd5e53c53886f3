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

// Letters typed with combining accents become the code page's one letter;
// what has no letter there stays a '?' per character.
TEST(TextCodecTest, CombiningAccentsAreComposed)
{
    const struct {
        const char *Unicode;
        const char *Ansi;
    } cases[] = {
        {"a\u0301 e\u0301 i\u0301 o\u0301 o\u0308 o\u030B u\u0301 u\u0308 u\u030B",
         "\xE1 \xE9 \xED \xF3 \xF6 \xF5 \xFA \xFC \xFB"},
        {"A\u0301 E\u0301 I\u0301 O\u0301 O\u0308 O\u030B U\u0301 U\u0308 U\u030B",
         "\xC1 \xC9 \xCD \xD3 \xD6 \xD5 \xDA \xDC \xDB"},
        {"vira\u0301g", "vir\xE1g"},
        {"s\u030Cz\u030Ce\u0328c\u030C", "\x9A\x9E\xEA\xE8"}, // other letters of the code page
        {"a\u0341", "\xE1"},                                  // the acute tone mark is the acute
        {"\u212A", "K"},                                      // the Kelvin sign is K
        {"\u0301a", "?a"},                                    // a mark without a letter
        {"x\u0301", "x?"},                                    // no letter for the pair
        {"a\u0301\u0301", "\xE1?"},                           // one mark too many
        {"\xC3\xA1\u0301", "\xE1?"},                          // composed already, and a mark
        {"a\xFF\u0301", "a??"},                               // broken UTF-8 between
    };
    for (const auto &c : cases)
        EXPECT_EQ(os::UnicodeToAnsi(c.Unicode), c.Ansi) << c.Unicode;
}

} // namespace
