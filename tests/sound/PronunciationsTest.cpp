/*
 * Tests TPronunciations, read from bytes or from a file. The input is a header line, then one word
 * per line, a tab, and one or more pronunciation codes separated by spaces, with words in strictly
 * rising byte order. Find returns an entry index, or Count() when the word is absent. Damaged
 * input or an unreadable file throws EPronunciationError naming the line or the path.
 */
#include "sound/Pronunciations.h"

#include "tests/support/TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

using namespace zengero::sound;
using namespace zengero::testing_support;

namespace {

// Three entries, already in byte order; love carries two codes separated by a space.
const std::string kGood = "zengero-kiejtes 1\nabove\tC0aC1t\nlove\tjC1t jC2t\nmove\tkO1t\n";

TEST(Pronunciations, FindsEveryWordAndItsPronunciations)
{
    const TPronunciations p = TPronunciations::FromBytes(kGood);
    ASSERT_EQ(p.Count(), 3u);
    // Each stored word must be found at its own index.
    for (std::size_t i = 0; i < p.Count(); ++i)
        EXPECT_EQ(p.Find(p.Word(i)), i);
    EXPECT_EQ(p.Codes(p.Find("love")), (std::vector<std::string_view>{"jC1t", "jC2t"}));
    // Prefixes, extensions, the empty word and near misses are all absent, reported as Count()
    // rather than by an exception.
    for (const char *missing : {"lov", "loves", "", "zzz", "a", "lov\xC9"})
        EXPECT_EQ(p.Find(missing), p.Count()) << missing;
}

TEST(Pronunciations, LookupsIgnoreCasePreferringTheWordAsWritten)
{
    // In byte order, so capitals stand apart from their small letters.
    const TPronunciations p = TPronunciations::FromBytes("zengero-kiejtes 1\n"
                                                         "NASA\tlB1pC0\n"
                                                         "Paris\tnB1oJ0p\n"
                                                         "Polish\tnL1jJ0q\n"
                                                         "nasa\tlA1pC0\n"
                                                         "polish\tnA1jJ0q\n"
                                                         "\x8Akoda\tqiL1cC0\n" // Škoda in Windows-1250
                                                         "\xC9"
                                                         "CLAIR\tI0ijG1o\n"); // ÉCLAIR
    struct TRow {
        const char *query, *found;
    };
    // An exact spelling wins. Failing that, the all-small entry is chosen, and failing that, any
    // entry that is equal apart from case, such as Paris, which has only a capitalised entry.
    const TRow rows[] = {
        {"paris", "Paris"},   // only a capitalised entry
        {"PARIS", "Paris"},   //
        {"Polish", "Polish"}, // as written first
        {"polish", "polish"}, //
        {"POLISH", "polish"}, // else in small letters
        {"pOLISH", "polish"}, //
        {"NASA", "NASA"},     //
        {"Nasa", "nasa"},     //
        {"\xE9"
         "clair",
         "\xC9"
         "CLAIR"},                // éclair: accented capitals of the code page
        {"\x9Akoda", "\x8Akoda"}, // škoda: Š and š lie apart in it
        {"\x8AKODA", "\x8Akoda"}, //
    };
    for (const TRow &row : rows) {
        const std::size_t entry = p.Find(row.query);
        // ASSERT ends the test before Word would be read at the not-found index Count().
        ASSERT_LT(entry, p.Count()) << row.query;
        EXPECT_EQ(p.Word(entry), row.found) << row.query;
    }
    for (const char *missing : {"pari", "parisx", "nas",
                                "\xC9"
                                "clai",
                                "\xD7"})
        EXPECT_EQ(p.Find(missing), p.Count()) << missing;
}

TEST(Pronunciations, DamageIsNamedWithItsLine)
{
    struct TRow {
        std::string bytes, message;
    };
    const std::string header = "zengero-kiejtes 1\n";
    // Each message is matched as a substring after the common damaged-file prefix. The rows cover
    // a wrong header, no final line end, a word without a tab, repeated or out-of-order words, and
    // bad codes, including a trailing space, empty codes and a carriage return.
    const TRow rows[] = {
        {"", "line 1 is not"},
        {"zengero-kiejtes 2\nlove\tjC1t\n", "line 1 is not"},
        {header + "love\tjC1t", "line 2 has no line end"},
        {header + "love jC1t\n", "line 2 is not a word"},
        {header + "\tjC1t\n", "line 2 is not a word"},
        {header + "love\tjC1t\nabove\tC0aC1t\n", "line 3 is out of order"},
        {header + "love\tjC1t\nlove\tjC1t\n", "line 3 is out of order"},
        {header + "love\tjC9t\n", "line 2 has a pronunciation"},
        {header + "love\tjC1t \n", "line 2 has a pronunciation"},
        {header + "love\t\n", "line 2 has a pronunciation"},
        {header + "love\tjC1t\r\n", "line 2 has a pronunciation"},
    };
    for (const TRow &row : rows) {
        try {
            TPronunciations::FromBytes(row.bytes);
            ADD_FAILURE() << "accepted: " << row.bytes;
        } catch (const EPronunciationError &error) {
            EXPECT_NE(std::string(error.what()).find("angol.kiejtes is damaged: " + row.message), std::string::npos)
                << error.what();
        }
    }
}

TEST(Pronunciations, AMissingFileIsNamed)
{
    TTempDirectory dir;
    const std::string path = (dir.Path() / "angol.kiejtes").string();
    try {
        TPronunciations::Open(path);
        FAIL() << "opened a missing file";
    } catch (const EPronunciationError &error) {
        EXPECT_NE(std::string(error.what()).find("The pronunciations " + path + " cannot be read"), std::string::npos)
            << error.what();
    }
    // Once the file exists, the same path opens, so the earlier failure came from the file being
    // absent.
    dir.Write("angol.kiejtes", kGood);
    EXPECT_EQ(TPronunciations::Open(path).Count(), 3u);
}

} // namespace
