/*
 * Runs the search program end to end through the fixture and checks its exact output, error text
 * and exit code, with word lists written into a second temporary folder, dir_. The tests cover
 * converting the lists' single bytes to UTF-8 output, accents typed composed or decomposed, --raw
 * passing bytes through unchanged, settings that change the hits, failure messages, reading the
 * dictionary beside the executable, failed writes, and the help and version texts. Exit code 0 is
 * success, 1 a failure while running and 2 a command line that cannot be understood.
 */
#include "tests/cli/SearchProgramFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#ifndef _WIN32
#include <sys/wait.h>
#endif

using namespace zengero::testing_support;

namespace {

// Kept apart from the scratch folder that the program runs in, so each list reaches the program
// only by the path given with --word-list.
class ZengeroSearchTest : public TSearchProgramFixture {
protected:
    TTempDirectory dir_;
};

TEST_F(ZengeroSearchTest, Utf8QueryAndHits)
{
    // Windows-1250: ház, egyház, fogház, kéz, tűz
    const auto list = dir_.Write("lista.dat", "h\xE1z\r\negyh\xE1z\r\nfogh\xE1z\r\nk\xE9z\r\nt\xFBz\r\nrh\xE1z\r\n");
#ifdef _WIN32
    // Programs hand their arguments over in the ANSI code page (1250 here).
    const std::string query = "h\xE1z";
#else
    // Elsewhere the query goes over as UTF-8, the same encoding as the output.
    const std::string query = "ház";
#endif
    const auto result = Run({"--word-list", list.string(), query});
    EXPECT_EQ(result.exitCode, 0);
    // Hits are printed in UTF-8 in the list's order, one per line, and the count goes to standard
    // error.
    EXPECT_EQ(result.out, "egyház\nfogház\nrház\n");
    EXPECT_EQ(result.err, "Találatok: 3 db\n");
}

#ifndef _WIN32
// A query typed with combining accents finds what the composed one finds.
// (On Windows the test's own process start passes ANSI arguments, which
// cannot hold the accents; the window's suite covers that side.)
TEST_F(ZengeroSearchTest, DecomposedAccentsFindWhatComposedOnesFind)
{
    const struct {
        const char *Composed;
        const char *Decomposed;
        char Byte; // in Windows-1250
    } letters[] = {
        {"á", "a\u0301", '\xE1'}, {"é", "e\u0301", '\xE9'}, {"í", "i\u0301", '\xED'}, {"ó", "o\u0301", '\xF3'},
        {"ö", "o\u0308", '\xF6'}, {"ő", "o\u030B", '\xF5'}, {"ú", "u\u0301", '\xFA'}, {"ü", "u\u0308", '\xFC'},
        {"ű", "u\u030B", '\xFB'}, {"Á", "A\u0301", '\xC1'}, {"É", "E\u0301", '\xC9'}, {"Í", "I\u0301", '\xCD'},
        {"Ó", "O\u0301", '\xD3'}, {"Ö", "O\u0308", '\xD6'}, {"Ő", "O\u030B", '\xD5'}, {"Ú", "U\u0301", '\xDA'},
        {"Ü", "U\u0308", '\xDC'}, {"Ű", "U\u030B", '\xDB'},
    };
    // For each letter, two words that rhyme with "h" + letter + "z" and the
    // unaccented "haz" that does not.
    std::string words;
    // Each letter adds three lines, so haz appears once for every letter and must never be a hit
    // for any of them.
    for (const auto &letter : letters)
        words += std::string("h") + letter.Byte + "z\r\nkh" + letter.Byte + "z\r\nhaz\r\n";
    const auto list = dir_.Write("lista.dat", words);
    for (const auto &letter : letters) {
        SCOPED_TRACE(letter.Composed);
        const std::string composed = std::string("h") + letter.Composed + "z";
        // The composed query's run is the reference, and both runs share --min-length 2, so the
        // form of the query is the only difference.
        const auto expected = Run({"--word-list", list.string(), "--min-length", "2", composed});
        const auto found =
            Run({"--word-list", list.string(), "--min-length", "2", std::string("h") + letter.Decomposed + "z"});
        // The reference is checked too, so that two runs failing alike cannot pass as equal.
        EXPECT_EQ(expected.out, composed + "\nk" + composed + "\n");
        EXPECT_EQ(found.exitCode, 0);
        EXPECT_EQ(found.out, expected.out);
        EXPECT_EQ(found.err, "Találatok: 2 db\n");
    }
}
#endif

TEST_F(ZengeroSearchTest, RawBytesPassUnchanged)
{
    const auto list = dir_.Write("lista.dat", "egyh\xE1z\r\nt\xFBz\r\n");
    // With --raw the query and the hits stay as single bytes, so the hit comes out exactly as it
    // stands in the list, not converted to UTF-8.
    const auto result = Run({"--word-list", list.string(), "--raw", "--min-length", "2", "--suffix", "2", "h\xE1z"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "egyh\xE1z\n");
    EXPECT_EQ(result.err, "Találatok: 1 db\n");
}

TEST_F(ZengeroSearchTest, SettingsReachTheSearch)
{
    const auto list = dir_.Write("lista.dat", "alma\r\npalma\r\nnap\r\nkalap\r\n");
    EXPECT_EQ(Run({"--word-list", list.string(), "alma"}).out, "alma\npalma\n");
    EXPECT_EQ(Run({"--word-list", list.string(), "--min-length", "4", "alma"}).out, "palma\n");
    EXPECT_EQ(Run({"--word-list", list.string(), "--suffix", "2", "--min-length", "2", "nap"}).out, "nap\nkalap\n");
    // A percentage above 100 gives no hits at all.
    EXPECT_EQ(Run({"--word-list", list.string(), "--percent", "101", "alma"}).out, "");
}

// Each failure message ends with a period and a newline; a missing list and a folder given as the
// list are exit code 1, and a suffix that is not a number is exit code 2 with nothing on standard
// output.
TEST_F(ZengeroSearchTest, FailuresGoToStandardErrorWithTheirPeriod)
{
    const auto missing = Run({"--word-list", (dir_.Path() / "nincs.dat").string(), "alma"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "File not found.\n");

    const auto folder = Run({"--word-list", dir_.Path().string(), "alma"});
    EXPECT_EQ(folder.exitCode, 1);
#ifdef _WIN32
    EXPECT_EQ(folder.err, "File access denied.\n");
#else
    EXPECT_EQ(folder.err, "I/O error 21.\n");
#endif

    const auto usage = Run({"--suffix", "sok", "alma"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("--suffix"), std::string::npos);
    EXPECT_EQ(usage.out, "");
}

TEST_F(ZengeroSearchTest, DictionaryIsReadFromTheProgramsFolder)
{
    // Started from another folder that holds a decoy list of the same name:
    // the list beside the executable must be the one read, or none at all.
    dir_.Write("magyar.dat", "decoy\r\nszalma\r\n");
    // Percent and suffix 0 loosen the search, so the decoy word would be printed if the decoy list
    // were the one read.
    const auto decoy =
        RunProcess(ZENGERO_SEARCH_EXE, {"--dictionary", "magyar", "--percent", "0", "--suffix", "0", "decoy"},
                   scratch_.Path().string(), dir_.Path().string());
    EXPECT_EQ(decoy.exitCode, 0) << decoy.err;
    EXPECT_EQ(decoy.out.find("decoy"), std::string::npos);

    // The shipped list itself answers.
    const auto real = RunProcess(ZENGERO_SEARCH_EXE, {"--dictionary", "magyar", "alma"}, scratch_.Path().string(),
                                 dir_.Path().string());
    EXPECT_EQ(real.exitCode, 0) << real.err;
    // The leading newline lets szalma match as a whole line even when it is the first hit; on
    // failure the first 200 bytes of output are shown.
    EXPECT_NE(("\n" + real.out).find("\nszalma\n"), std::string::npos) << real.out.substr(0, 200);
}

#ifndef _WIN32
// Hits that cannot be written are a failure, not a search that found them.
TEST_F(ZengeroSearchTest, HitsWrittenToAFullDeviceFail)
{
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    const auto list = dir_.Write("lista.dat", "alma\r\npalma\r\n");
    const auto errors = scratch_.Path() / "errors.txt";
    // Runs through the shell so that standard output can be redirected to /dev/full, where every
    // write fails; the program must then report the failure and exit with 1, not 0.
    const std::string command =
        "'" ZENGERO_SEARCH_EXE "' --word-list '" + list.string() + "' alma >/dev/full 2>'" + errors.string() + "'";
    const int status = std::system(command.c_str());
    // Checked first, because WEXITSTATUS means nothing unless the program exited normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(errors);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "Stream write error.\n");
}
#endif

TEST_F(ZengeroSearchTest, HelpExplainsTheOptions)
{
    const auto result = Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char *option : {"--dictionary", "--word-list", "--suffix", "--percent", "--min-length", "--max-length",
                               "--raw", "--version", "magyar, magyarag (default) or angol"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

TEST_F(ZengeroSearchTest, VersionNamesTheProgram)
{
    const auto result = Run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    // The version goes to standard output, with nothing on standard error and exit code 0.
    EXPECT_EQ(result.out, "Zengerő 1.0\n");
    EXPECT_EQ(result.err, "");
}

} // namespace
