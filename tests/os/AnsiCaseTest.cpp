#include "os/AnsiCase.h"
#include "os/TextCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero;

namespace {

// The code page's capitals and their small forms, typed as characters and
// turned into its bytes by the codec, so that no byte value is restated.
const std::string kCapitals = os::UnicodeToAnsi("ABCDEFGHIJKLMNOPQRSTUVWXYZŠŚŤŽŹŁĄŞŻĽŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢ");
const std::string kSmall = os::UnicodeToAnsi("abcdefghijklmnopqrstuvwxyzšśťžźłąşżľŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");
const std::string kSmallAlone = os::UnicodeToAnsi("ß");

TEST(AnsiCase, EveryCapitalFoldsToItsSmallFormAndNothingElseChanges)
{
    ASSERT_EQ(kCapitals.size(), kSmall.size());
    ASSERT_EQ(kCapitals.find('?'), std::string::npos);
    ASSERT_EQ(kSmall.find('?'), std::string::npos);
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const std::size_t capital = kCapitals.find(static_cast<char>(b));
        const bool small =
            kSmall.find(static_cast<char>(b)) != std::string::npos || kSmallAlone[0] == static_cast<char>(b);
        const unsigned char expected =
            capital == std::string::npos ? byte : static_cast<unsigned char>(kSmall[capital]);
        EXPECT_EQ(os::AnsiToLower(byte), expected)
            << "byte " << b << " " << os::AnsiToUnicode(std::string(1, static_cast<char>(b)));
        EXPECT_EQ(os::IsAnsiLetter(byte), capital != std::string::npos || small)
            << "byte " << b << " " << os::AnsiToUnicode(std::string(1, static_cast<char>(b)));
    }
}

TEST(AnsiCase, SignsAreNoLetters)
{
    // × and ÷ sit among the accented capitals and small letters; µ and the
    // caron are letters to Unicode, signs to a reader.
    for (const char *sign : {"×", "÷", "˙", "µ", "ˇ", "§", "0", " "}) {
        const std::string byte = os::UnicodeToAnsi(sign);
        ASSERT_EQ(byte.size(), 1u) << sign;
        EXPECT_FALSE(os::IsAnsiLetter(static_cast<unsigned char>(byte[0]))) << sign;
        EXPECT_EQ(os::AnsiToLower(byte), byte) << sign;
    }
}

TEST(AnsiCase, TextFoldsByteByByte)
{
    EXPECT_EQ(os::AnsiToLower(os::UnicodeToAnsi("ŠALA Łódź ÁRVÍZTŰRŐ × 2")),
              os::UnicodeToAnsi("šala łódź árvíztűrő × 2"));
}

TEST(AnsiCase, ComparisonsIgnoreCaseOnly)
{
    EXPECT_TRUE(os::SameIgnoringCase(os::UnicodeToAnsi("Árvíztűrő Łódź"), os::UnicodeToAnsi("áRVÍZTŰRŐ łÓDŹ")));
    EXPECT_FALSE(os::SameIgnoringCase("abc", "abcd"));
    EXPECT_FALSE(os::SameIgnoringCase(os::UnicodeToAnsi("×"), os::UnicodeToAnsi("÷")));
    EXPECT_TRUE(os::LessIgnoringCase("Paris", "pasta"));
    EXPECT_FALSE(os::LessIgnoringCase("PARIS", "paris"));
    EXPECT_FALSE(os::LessIgnoringCase("paris", "PARIS"));
}

} // namespace
