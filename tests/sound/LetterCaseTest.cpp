/*
 * Checks the byte-level case helpers against Windows-1250: SmallLetter maps each listed capital to
 * the small letter at the same position in the second list, and the case-blind equality and
 * ordering rely on that mapping.
 */
#include "sound/LetterCase.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero::sound;

namespace {

TEST(LetterCase, EveryCapitalOfTheCodePageHasItsSmallLetter)
{
    // Windows-1250's capitals and their small letters, from the code page's table.
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ\x8A\x8C\x8D\x8E\x8F\xA3\xA5\xAA\xAF\xBC"
                                 "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                                 "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD8\xD9\xDA\xDB\xDC\xDD\xDE";
    const std::string smalls = "abcdefghijklmnopqrstuvwxyz\x9A\x9C\x9D\x9E\x9F\xB3\xB9\xBA\xBF\xBE"
                               "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
                               "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF8\xF9\xFA\xFB\xFC\xFD\xFE";
    ASSERT_EQ(capitals.size(), smalls.size());
    // Walks all 256 byte values, so any byte missing from the capitals list, small letters and
    // punctuation included, must come back unchanged.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const std::size_t at = capitals.find(c);
        EXPECT_EQ(SmallLetter(c), at == std::string::npos ? c : smalls[at]) << "byte " << b;
    }
    EXPECT_TRUE(SameIgnoringCase("\xC1rv\xEDzt\xFBr\xF5", "\xE1RV\xCDZT\xDBR\xD5"));
    EXPECT_FALSE(SameIgnoringCase("abc", "abcd"));
    EXPECT_TRUE(LessIgnoringCase("Paris", "pasta"));
    // Words that differ only in case are not less than each other, even though capitals come first
    // in raw byte order.
    EXPECT_FALSE(LessIgnoringCase("PARIS", "paris"));
}

} // namespace
