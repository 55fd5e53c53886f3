// The composition of a typed query held against Qt's Unicode data, which
// shares nothing with the code page's own table.

#include "os/TextCodec.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace zengero;

namespace {

std::string Decomposed(const std::string &utf8)
{
    return QString::fromUtf8(utf8).normalized(QString::NormalizationForm_D).toStdString();
}

TEST(CompositionReference, EveryLetterOfTheCodePageDecomposedComesBack)
{
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string decomposed = Decomposed(os::AnsiToUnicode(byte));
        EXPECT_EQ(os::UnicodeToAnsi(decomposed), byte) << "byte " << b << ", decomposed " << decomposed;
    }
}

bool OneCharacterOfTheCodePage(const QString &text)
{
    return text.size() == 1 && (text == QStringLiteral("?") || os::UnicodeToAnsi(text.toStdString()) != "?");
}

// A character that stands canonically for one of the code page's (U+212A
// KELVIN SIGN for "K") is that character; so is a mark that composes with a
// letter into one (U+0341 is U+0301).
TEST(CompositionReference, CanonicalEquivalentsOfTheCodePagesCharacters)
{
    for (char32_t c = 0x80; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QChar character(static_cast<char16_t>(c));
        const QString single(character);
        const QString composed = single.normalized(QString::NormalizationForm_C);
        if (OneCharacterOfTheCodePage(composed)) {
            EXPECT_EQ(os::UnicodeToAnsi(single.toStdString()), os::UnicodeToAnsi(composed.toStdString()))
                << "U+" << std::hex << unsigned(c);
        }
        if (!character.isMark())
            continue;
        for (char letter = 'A'; letter <= 'z'; ++letter) {
            const QString pair = QChar(letter) + single;
            const QString composedPair = pair.normalized(QString::NormalizationForm_C);
            if (OneCharacterOfTheCodePage(composedPair)) {
                EXPECT_EQ(os::UnicodeToAnsi(pair.toStdString()), os::UnicodeToAnsi(composedPair.toStdString()))
                    << letter << " U+" << std::hex << unsigned(c);
            }
        }
    }
}

// A second mark on a letter is composed only with the character just
// before it, as the header says: o U+0331 U+0301 keeps all three, where
// full normalisation makes "ó" U+0331 of it.
TEST(CompositionReference, AMarkAfterAnotherMarkIsNotComposed)
{
    EXPECT_EQ(os::UnicodeToAnsi("o\u0331\u0301"), "o??");
    EXPECT_EQ(os::UnicodeToAnsi("o\u0301\u0331"), "\xF3?");
}

} // namespace
