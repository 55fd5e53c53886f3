/*
 * Tests SaveHitList, which writes each hit followed by CR LF and nothing more, and HitListPath.
 * Real files in a temporary folder show the exact bytes and that an older, longer file is replaced
 * completely. A scripted file, returned by the factory given as SaveHitList's third argument,
 * stands in for the system's file: it shows that a short write or a failed close becomes an
 * EWriteError with the message "Stream write error", raised only after the file has been closed
 * exactly once.
 */
#include "tests/support/CurrentDirectory.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/TempDirectory.h"
#include "export/HitListFile.h"
#include "os/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

using namespace zengero;
using testing_support::ReadBytes;
using testing_support::TCurrentDirectory;
using testing_support::TTempDirectory;

namespace {

TEST(HitListFileTest, WritesEachItemWithCrLfAndNothingElse)
{
    struct TCase {
        std::vector<std::string> items;
        std::string bytes;
    };
    // Empty items and whitespace are written as they stand and duplicates are kept; an empty list
    // gives an empty file.
    const TCase table[] = {
        {{}, ""},
        {{"alma", "palma"}, "\x61\x6C\x6D\x61\x0D\x0A\x70\x61\x6C\x6D\x61\x0D\x0A"},
        {{"k\xE9z"}, "\x6B\xE9\x7A\x0D\x0A"}, // Windows-1250 bytes stay as they are
        {{"", " a b\t", "alma", "alma"}, "\r\n a b\t\r\nalma\r\nalma\r\n"},
    };
    TTempDirectory dir;
    const auto file = dir.Path() / "kimenet.txt";
    // The same path is reused, so each case also overwrites the file left by the one before.
    for (const auto &[items, bytes] : table) {
        SaveHitList(items, file.string());
        EXPECT_EQ(ReadBytes(file), bytes);
    }
}

TEST(HitListFileTest, ReplacesALongerFileExactly)
{
    TTempDirectory dir;
    const auto file = dir.Write("kimenet.txt", std::string(5000, 'x'));
    // The 5000-byte file shrinks to the 13 bytes of the new text and then to 5, so each save
    // truncates rather than writing over the start.
    SaveHitList({"alma", "palma"}, file.string());
    EXPECT_EQ(ReadBytes(file), "alma\r\npalma\r\n");
    SaveHitList({"dal"}, file.string());
    EXPECT_EQ(ReadBytes(file), "dal\r\n");
}

// A file that takes `accepted` bytes of a write and whose close reports
// `closes`; what reached it and whether it was closed outlive it.
struct TFileOutcome {
    std::string bytes;
    int closes = 0;
};

// Write keeps at most accepted_ bytes of each call in the shared outcome, and Close counts itself
// and returns the scripted result.
class TScriptedFile final : public os::TWritableFile {
public:
    TScriptedFile(TFileOutcome &outcome, std::size_t accepted, bool closes)
        : outcome_(outcome), accepted_(accepted), closes_(closes)
    {
    }
    std::size_t Write(const char *data, std::size_t size) override
    {
        // accepted_ caps each call, not a running total, so the outcome holds only the first
        // accepted bytes of the text if saving stops at its first short write.
        const std::size_t taken = std::min(size, accepted_);
        outcome_.bytes.append(data, taken);
        return taken;
    }
    bool Close() override
    {
        // Counted before returning, so a close that fails is still recorded.
        ++outcome_.closes;
        return closes_;
    }

private:
    TFileOutcome &outcome_;
    std::size_t accepted_;
    bool closes_;
};

TEST(HitListFileTest, ShortWriteOrFailedCloseIsAStreamWriteErrorAfterTheClose)
{
    struct TCase {
        const char *name;
        std::vector<std::string> items;
        std::size_t accepted;
        bool closes;
        bool fails;
    };
    const TCase table[] = {
        {"stored", {"alma", "palma"}, 1000, true, false},
        {"close fails after a full write", {"alma", "palma"}, 1000, false, true},
        {"short write", {"alma", "palma"}, 5, true, true},
        {"short write and failed close", {"alma", "palma"}, 5, false, true},
        {"nothing written", {"alma"}, 0, true, true},
        {"empty list, close fails", {}, 0, false, true},
    };
    for (const TCase &c : table) {
        TFileOutcome outcome;
        std::string created;
        // Records the path it is asked for and hands back a scripted file that shares this case's
        // outcome.
        const auto create = [&](const std::string &path) {
            created = path;
            return std::make_unique<TScriptedFile>(outcome, c.accepted, c.closes);
        };
        std::string message;
        try {
            SaveHitList(c.items, "kimenet.txt", create);
        } catch (const EWriteError &error) {
            message = error.Message();
        }
        // The message carries no period; the case named "empty list, close fails" shows that a
        // failed close alone is enough.
        EXPECT_EQ(message, c.fails ? "Stream write error" : "") << c.name;
        EXPECT_EQ(created, "kimenet.txt") << c.name;
        // Exactly one close in every case, even after a write fell short.
        EXPECT_EQ(outcome.closes, 1) << c.name;
        std::string text;
        for (const std::string &item : c.items)
            text += item + "\r\n";
        // The expected bytes are the whole CR LF text cut at accepted: 5 gives alma and a CR, and
        // 1000 leaves all 13 bytes.
        EXPECT_EQ(outcome.bytes, text.substr(0, c.accepted)) << c.name;
    }
}

TEST(HitListFileTest, PathIsInTheExecutablesFolderWhateverTheCurrentDirectory)
{
    const auto testsFolder = std::filesystem::canonical(ZENGERO_TESTS_FOLDER);
    TTempDirectory elsewhere;
    TCurrentDirectory current(elsewhere.Path());
    // Compared with the canonical folder, so a relative or linked build path still matches after
    // the current directory has been moved elsewhere.
    EXPECT_EQ(HitListPath(), (testsFolder / "kimenet.txt").string());
}

} // namespace
