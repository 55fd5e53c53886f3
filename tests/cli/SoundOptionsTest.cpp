/*
 * Runs the search program through the fixture's Run, which starts it in the scratch folder, and
 * checks its output, error text and exit code for the sound, syllable, metre, vowel-rhyme and
 * strength-order options. Each hit is one line of output, so Lists and Position look for a word
 * framed by newlines, with a newline put before the whole output so that the first line can match
 * too. Most tests loop over rows of arguments, each with words that must and must not be listed.
 * Strength-ordered runs are compared with plain ones on the error text and the output size: the
 * order changes, the hits do not.
 */
#include "tests/cli/SearchProgramFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace zengero::testing_support;

namespace {

class SoundOptionsTest : public TSearchProgramFixture {
protected:
    // True only when word is a whole line of out; the leading newline stops a match at the end of
    // a longer line, and the trailing one stops a match at its start.
    static bool Lists(const std::string &out, const std::string &word)
    {
        return ("\n" + out).find("\n" + word + "\n") != std::string::npos;
    }

    // Offset of the word's line, or npos when it is absent; npos is greater than any offset, so an
    // EXPECT_LT passes when the later word is missing, and a missing later word has to be asserted
    // first.
    static std::size_t Position(const std::string &out, const std::string &word)
    {
        return ("\n" + out).find("\n" + word + "\n");
    }
};

// Each row runs --sound with one query against the list shipped with the program; a query may
// appear in more than one row, each with its own hits and misses.
TEST_F(SoundOptionsTest, EnglishPerfectRhymesOnTheShippedList)
{
    struct TRow {
        const char *query;
        std::vector<const char *> found, notFound;
    };
    const TRow rows[] = {
        {"through", {"blue", "true", "view"}, {"thorough"}},
        {"love", {"above", "glove", "shove"}, {"move", "stove", "prove"}},
        {"night", {"white", "bite"}, {"thought", "eight"}},
        {"eight", {"late", "great", "straight"}, {"height"}},
        // By sound alone: no word is let in by its letters.
        {"love", {"above", "glove"}, {"reprove", "interwove", "cookstove"}},
        {"silver", {"silver"}, {"fiver", "flyover"}},
        // A phrase by its last word.
        {"fire", {"under fire", "barbed wire"}, {"firefly"}},
    };
    for (const TRow &row : rows) {
        const auto result = Run({"--sound", row.query});
        // ASSERT stops this test on a nonzero exit and prints the program's error text, since
        // every word check below would fail for the same reason.
        ASSERT_EQ(result.exitCode, 0) << result.err;
        for (const char *word : row.found)
            EXPECT_TRUE(Lists(result.out, word)) << row.query << " misses " << word;
        for (const char *word : row.notFound)
            EXPECT_FALSE(Lists(result.out, word)) << row.query << " lists " << word;
    }
}

// The lower-case query still lists the capitalised hit, and both runs must agree byte for byte,
// count line included.
TEST_F(SoundOptionsTest, AQueryIsLookedUpWhateverItsCapitals)
{
    const auto lower = Run({"--sound", "paris"});
    ASSERT_EQ(lower.exitCode, 0) << lower.err;
    EXPECT_TRUE(Lists(lower.out, "Paris"));
    const auto capital = Run({"--sound", "Paris"});
    EXPECT_EQ(lower.out, capital.out);
    EXPECT_EQ(lower.err, capital.err);
}

// Each row checks whole-line hits and misses, then runs again with --order strength and requires
// the same error text and the same output size, which reordered lines of the same hits keep.
TEST_F(SoundOptionsTest, HitsFitTheSyllablesAndTheMetre)
{
    struct TRow {
        std::vector<std::string> arguments;
        std::vector<const char *> found, notFound;
    };
    const TRow rows[] = {
        // Hungarian: one syllable a vowel; long by the vowel or by two
        // consonants after it, a last syllable short by both either.
        {{"--syllables", "2", "szerelem"}, {"szellem", "elem"}, {"kérelem", "szerelem"}},
        {{"--syllables", "3-4", "szerelem"}, {"kérelem", "szerelem", "gyötrelem"}, {"szellem"}},
        {{"--metre", "-uu", "szerelem"}, {"kérelem", "sérelem", "gyötrelem"}, {"szerelem", "szellem", "türelem"}},
        {{"--metre", "uuu", "szerelem"}, {"szerelem", "türelem"}, {"kérelem"}},
        {{"--assonance", "2", "--metre", "--", "vagyok"}, {"vagytok", "tartott"}, {"vagyok", "maradok"}},
        // English by the pronunciation; a word of one syllable is either.
        {{"--sound", "--syllables", "1", "away"}, {"play", "stay"}, {"away", "today"}},
        {{"--sound", "--metre", "u-", "away"}, {"away", "today", "delay"}, {"play", "holiday"}},
        {{"--sound", "--metre", "-u", "away"}, {"buffet", "sorbet", "May Day"}, {"away", "today", "play"}},
        {{"--dictionary", "angol", "--metre", "x-", "love"},
         {"make love", "above", "remove"},
         {"glove", "ladylove", "skydove"}},
    };
    for (const TRow &row : rows) {
        const auto result = Run(row.arguments);
        // The printed arguments name the row in every failure message, since several rows share a
        // query.
        const std::string name = testing::PrintToString(row.arguments);
        ASSERT_EQ(result.exitCode, 0) << name << result.err;
        for (const char *word : row.found)
            EXPECT_TRUE(Lists(result.out, word)) << name << " misses " << word;
        for (const char *word : row.notFound)
            EXPECT_FALSE(Lists(result.out, word)) << name << " lists " << word;
        // In strength order the same hits, counted alike.
        std::vector<std::string> ordered = row.arguments;
        // Put at the front so that the remaining arguments, with the query last, keep their order.
        ordered.insert(ordered.begin(), {"--order", "strength"});
        const auto strongest = Run(ordered);
        EXPECT_EQ(strongest.err, result.err) << name;
        EXPECT_EQ(strongest.out.size(), result.out.size()) << name;
    }
}

TEST_F(SoundOptionsTest, HungarianVowelRhyme)
{
    // With two vowels compared, vagyunk's last vowel differs from vagyok's, so it must be left out
    // while maradok and szabadok are listed.
    const auto two = Run({"--assonance", "2", "vagyok"});
    ASSERT_EQ(two.exitCode, 0) << two.err;
    for (const char *word : {"maradok", "szabadok", "vagyok"})
        EXPECT_TRUE(Lists(two.out, word)) << word;
    EXPECT_FALSE(Lists(two.out, "vagyunk"));
    // Ordered, the consonants that agree besides the vowels come first.
    const auto ordered = Run({"--order", "strength", "--assonance", "2", "vagyok"});
    ASSERT_EQ(ordered.exitCode, 0) << ordered.err;
    // The first seven bytes are the query and its newline, so the query itself ranks strongest.
    EXPECT_EQ(ordered.out.substr(0, 7), "vagyok\n");
    EXPECT_LT(Position(ordered.out, "hagyok"), Position(ordered.out, "maradok"));
    EXPECT_EQ(ordered.err, two.err); // the same hits, counted alike
}

TEST_F(SoundOptionsTest, StrengthOrderKeepsTheHits)
{
    // The default dictionary gives the plain run that the ordered run is measured against.
    const auto plain = Run({"--dictionary", "magyar", "szerelem"});
    const auto ordered = Run({"--order", "strength", "--dictionary", "magyar", "szerelem"});
    ASSERT_EQ(ordered.exitCode, 0) << ordered.err;
    EXPECT_EQ(ordered.err, plain.err);
    // Equal sizes alone would also hold for unchanged output; EXPECT_NE shows that the ordering
    // moved lines.
    EXPECT_NE(ordered.out, plain.out);
    EXPECT_EQ(ordered.out.size(), plain.out.size());
    // -relem before -elem before -lem; the query itself first.
    EXPECT_EQ(ordered.out.substr(0, 9), "szerelem\n");
    EXPECT_LT(Position(ordered.out, "türelem"), Position(ordered.out, "kegyelem"));
    EXPECT_LT(Position(ordered.out, "kegyelem"), Position(ordered.out, "jellem"));
    // Echoes of the query after every true rhyme.
    // (An ASCII query: Windows passes arguments in its own code page.)
    const auto garden = Run({"--order", "strength", "kert"});
    // Asserted first, because an absent compound would make both EXPECT_LT checks below pass on
    // npos.
    ASSERT_TRUE(Lists(garden.out, "vir\xc3\xa1goskert"));
    EXPECT_LT(Position(garden.out, "vert"), Position(garden.out, "vir\xc3\xa1goskert"));
    EXPECT_LT(Position(garden.out, "rendszert"), Position(garden.out, "vir\xc3\xa1goskert"));
    const auto fire = Run({"--order", "strength", "--sound", "fire"});
    // Asserted first for the same reason: the comparison below would pass on npos if the phrase
    // were missing.
    ASSERT_TRUE(Lists(fire.out, "under fire"));
    EXPECT_LT(Position(fire.out, "higher"), Position(fire.out, "under fire"));
    // English by pronunciation: glove (-ove, sounding alike) before move.
    const auto english = Run({"--order", "strength", "--dictionary", "angol", "love"});
    EXPECT_LT(Position(english.out, "glove"), Position(english.out, "move"));
    // Matching vowels before more sounds: fire (AY ER, as wire may be said)
    // before squire (W AY R, one vowel).
    const auto wire = Run({"--order", "strength", "--sound", "wire"});
    ASSERT_EQ(wire.exitCode, 0) << wire.err;
    ASSERT_TRUE(Lists(wire.out, "squire"));
    EXPECT_LT(Position(wire.out, "fire"), Position(wire.out, "squire"));
}

// Each command line must be refused as a usage error: exit code 2, nothing on standard output, and
// a pointer to --help in the error text. The rows cover an unknown order, vowel counts out of
// range, options that cannot be combined with --sound, a syllable count of zero or a reversed
// range, and metre patterns that are empty or hold a letter other than u, - and x.
TEST_F(SoundOptionsTest, CommandLinesThatCannotBeUnderstood)
{
    for (const std::vector<std::string> &arguments : std::vector<std::vector<std::string>>{
             {"--order", "abc", "alma"},
             {"--assonance", "0", "alma"},
             {"--assonance", "3", "alma"}, // two vowels only
             {"--sound", "--assonance", "1", "love"},
             {"--sound", "--dictionary", "magyar", "love"},
             {"--sound", "qzxvwk"}, // no pronunciation: by sound it rhymes with nothing
             {"--syllables", "0", "alma"},
             {"--syllables", "3-2", "alma"},
             {"--metre", "-v-", "alma"},
             {"--metre", "", "alma"},
         }) {
        const auto result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find("Try 'zengero-search --help'"), std::string::npos) << result.err;
    }
}

TEST_F(SoundOptionsTest, HelpExplainsEachWithAnExample)
{
    const auto result = Run({"--help"});
    // Only substrings are checked, so the help text may change around them as long as each option
    // and each example stays word for word.
    for (const char *text :
         {"--order strength", "true rhyme (e.g. --order strength szerelem)", "--assonance N",
          "(e.g. --assonance 2 vagyok finds maradok)", "--sound", "(e.g. --sound through finds blue, view)",
          "angol.kiejtes", "--syllables N", "(e.g. --syllables 2 szerelem finds szellem)", "--metre PATTERN",
          "(e.g. --metre -uu szerelem finds kérelem, a dactyl;"})
        EXPECT_NE(result.out.find(text), std::string::npos) << text;
}

TEST_F(SoundOptionsTest, AMissingOrDamagedPronunciationFileIsReported)
{
    // A copy of the program beside a list of its own and no pronunciations.
    TTempDirectory folder;
    // The copy sits in a folder of its own, holding only what the test writes there, so the list
    // the program reads is the angol.dat beside it.
    const std::filesystem::path program = folder.Path() / std::filesystem::path(ZENGERO_SEARCH_EXE).filename();
    std::filesystem::copy_file(ZENGERO_SEARCH_EXE, program);
    folder.Write("angol.dat", "love\r\nglove\r\n");
    // Run from the scratch folder; a pronunciation file that cannot be read is a failure while
    // running, exit code 1, with nothing printed as hits.
    const auto missing = RunProcess(program.string(), {"--sound", "love"}, scratch_.Path().string());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("angol.kiejtes cannot be read"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, "");

    // After the header line the entries must be sorted; love comes before glove here, so the third
    // line is reported as out of order.
    folder.Write("angol.kiejtes", "zengero-kiejtes 1\nlove\tjC1t\nglove\tfjC1t\n");
    const auto damaged = RunProcess(program.string(), {"--sound", "love"}, scratch_.Path().string());
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_NE(damaged.err.find("angol.kiejtes is damaged: line 3 is out of order"), std::string::npos) << damaged.err;

    folder.Write("angol.kiejtes", "zengero-kiejtes 1\nglove\tfjC1t\nlove\tjC1t\n");
    // With the entries sorted the file loads, and both words of the list are printed in the list's
    // order, the query first.
    const auto good = RunProcess(program.string(), {"--sound", "--min-length", "2", "love"}, scratch_.Path().string());
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(good.out, "love\nglove\n");
}

} // namespace
