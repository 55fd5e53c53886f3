#include "sound/HungarianSounds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zengero::sound;

namespace {

// Windows-1250 spellings of the table's words.
const std::string kSzar = "sz\xE1r";       // szár
const std::string kSzarCaps = "SZ\xC1R";   // SZÁR
const std::string kKar = "k\xE1r";         // kár
const std::string kHosszu = "hossz\xFA";   // hosszú
const std::string kHoszszu = "hoszsz\xFA"; // hoszszú
const std::string kHoszu = "hosz\xFA";     // hoszú
const std::string kEdzes = "edz\xE9s";     // edzés
const std::string kTyuk = "ty\xFAk";       // tyúk
const std::string kGyar = "gy\xE1r";       // gyár
const std::string kNyar = "ny\xE1r";       // nyár
const std::string kZsak = "zs\xE1k";       // zsák
const std::string kFolyo = "foly\xF3";     // folyó
const std::string kFojo = "foj\xF3";       // fojó
const std::string kOrszag = "orsz\xE1g";   // ország

TEST(HungarianSounds, LettersBecomeSounds)
{
    struct TRow {
        const char *name;
        std::string word;
        std::size_t sounds;
    };
    const TRow rows[] = {
        {"cs", "csak", 3},
        {"dz", kEdzes, 4},
        {"dzs", "bridzs", 4},
        {"gy", kGyar, 3},
        {"ly", "lyuk", 3},
        {"ny", kNyar, 3},
        {"sz", kSzar, 3},
        {"ty", kTyuk, 3},
        {"zs", kZsak, 3},
        {"long t", "fett", 3},
        {"long sz", kHosszu, 4},
        {"long cs", "loccs", 3},
        {"long gy", "meggy", 3},
        {"long ly", "gally", 3},
        {"long ny", "hunny", 3},
        {"long dzs", "briddzs", 4},
        {"phrase", "\xE9g a h\xE1z", 6},
        {"s before sz", kOrszag, 5},
    };
    for (const TRow &row : rows)
        EXPECT_EQ(HungarianSounds(row.word).size(), row.sounds) << row.name;
}

TEST(HungarianSounds, SameAndDifferentSounds)
{
    struct TRow {
        std::string a, b;
        bool same;
    };
    const TRow rows[] = {
        {"lyuk", "juk", true},     // ly sounds as j
        {kFolyo, kFojo, true},     //
        {"gally", "gajj", true},   // lly is a long j
        {kHosszu, kHoszszu, true}, // ssz and szsz are one long sz
        {kSzarCaps, kSzar, true},  // case does not count
        {"Csak", "csak", true},    //
        {"hal", "hall", false},    // a long consonant is not its short pair
        {kHosszu, kHoszu, false},  //
        {"kar", kKar, false},      // nor a long vowel its short one
        {"csak", "ccak", false},   // cs is not c + s
        {"tyuk", "tjuk", false},   // ty is its own sound
    };
    for (const TRow &row : rows)
        EXPECT_EQ(HungarianSounds(row.a) == HungarianSounds(row.b), row.same) << row.a << " / " << row.b;
}

TEST(HungarianSounds, EveryLetterOfTheCodePageSoundsInEitherCase)
{
    struct TRow {
        const char *name;
        std::string capital, small; // in Windows-1250
    };
    const TRow rows[] = {
        {"Š", "\x8A", "\x9A"}, {"Ś", "\x8C", "\x9C"}, {"Ť", "\x8D", "\x9D"}, {"Ž", "\x8E", "\x9E"},
        {"Ź", "\x8F", "\x9F"}, {"Ł", "\xA3", "\xB3"}, {"Ą", "\xA5", "\xB9"}, {"Ş", "\xAA", "\xBA"},
        {"Ż", "\xAF", "\xBF"}, {"Ľ", "\xBC", "\xBE"}, {"É", "\xC9", "\xE9"}, {"Ő", "\xD5", "\xF5"},
    };
    for (const TRow &row : rows) {
        EXPECT_EQ(HungarianSounds(row.small + "ala").size(), 4u) << row.name; // šala
        EXPECT_EQ(HungarianSounds(row.capital + "ala"), HungarianSounds(row.small + "ala")) << row.name;
    }
    // × and ÷ are signs between letters, not letters: a sound each side.
    EXPECT_EQ(HungarianSounds("a\xD7"
                              "b"),
              HungarianSounds("a b"));
    EXPECT_EQ(HungarianSounds("a\xF7"
                              "b"),
              HungarianSounds("a b"));
}

TEST(HungarianSounds, LastVowelsWithoutSpellingOut)
{
    // The search's shortcut must find the vowels HungarianSounds finds,
    // y included: a vowel alone, part of a consonant after g, l, n, t.
    for (const std::string &word :
         std::vector<std::string>{"vagyok", "maradok", "Kossuthy", "lyuk", "hegy", "nyelv", "tyty", "Andy", kHosszu,
                                  kKar, kSzarCaps, std::string("kr\xF6n\xF5"), std::string("")}) {
        TSounds vowels;
        for (const TSound &sound : HungarianSounds(word))
            if (sound.Vowel)
                vowels.insert(vowels.begin(), sound);
        std::uint16_t last[8];
        const std::size_t found = LastHungarianVowels(word, 8, last);
        ASSERT_EQ(found, std::min<std::size_t>(vowels.size(), 8)) << word;
        for (std::size_t k = 0; k < found; ++k)
            EXPECT_EQ(last[k], vowels[k].Id) << word << " vowel " << k;
    }
}

TEST(HungarianSounds, LongVowelsAndDoubledConsonantsAreLong)
{
    struct TRow {
        std::string word;
        const char *longs; // one mark a sound: L long, . not
    };
    const TRow rows[] = {
        {kKar, ".L."},
        {kSzarCaps, ".L."},                // a capital's long vowel too
        {"f\xFBz\xF5l\xE1nc", ".L.L.L.."}, // fűzőlánc
        {"\xFCl\xF6k \xEDr", "....L."},    // ülök ír
        {"\xC1\x64\xE1m", "L.L."},         // Ádám
        {kHosszu, "..LL"},                 // ssz
        {"meggy", "..L"},                  //
        {"gally", "..L"},                  //
        {"briddzs", "...L"},               //
        {"bridzs", "...."},                // a digraph alone is short
        {kOrszag, "...L."},                // s before sz is not doubled
    };
    for (const TRow &row : rows) {
        std::string longs;
        for (const TSound &sound : HungarianSounds(row.word))
            longs += IsLongHungarianSound(sound) ? 'L' : '.';
        EXPECT_EQ(longs, row.longs) << row.word;
    }
}

} // namespace
