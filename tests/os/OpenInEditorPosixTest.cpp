/*
 * Tests that OpenInTextEditor, on POSIX, finds a program named xdg-open by searching PATH, passes
 * it the path as one argument, returns without waiting for it and leaves no child to reap. Each
 * test puts a shell script of that name in a temporary folder and uses TPathOverride to narrow
 * PATH to chosen folders. The script that should run writes what it saw to a file, which
 * WaitForFile polls for.
 */
#include "tests/support/CurrentDirectory.h"
#include "tests/support/ReadBytes.h"
#include "tests/support/TempDirectory.h"
#include "os/OpenInEditor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

using namespace zengero;
using testing_support::ReadBytes;
using testing_support::TCurrentDirectory;
using testing_support::TTempDirectory;

namespace {

// Sets PATH for the life of the object.
class TPathOverride {
public:
    // If PATH is unset, previous_ stays empty, so the destructor then sets PATH to an empty
    // string.
    explicit TPathOverride(const std::string &value)
    {
        if (const char *path = std::getenv("PATH"))
            previous_ = path;
        ::setenv("PATH", value.c_str(), 1);
    }
    ~TPathOverride() { ::setenv("PATH", previous_.c_str(), 1); }

private:
    std::string previous_;
};

// Polls every 50 ms for up to 200 rounds, about ten seconds, and returns whether the file
// appeared.
bool WaitForFile(const std::filesystem::path &file)
{
    for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return std::filesystem::exists(file);
}

TEST(OpenInEditorTest, OpenerGetsThePathAsOneArgumentAndIsNotWaitedFor)
{
    TTempDirectory dir;
    const auto bin = dir.Path() / "bin";
    std::filesystem::create_directory(bin);
    const auto go = dir.Path() / "go", record = dir.Path() / "argv";
    // The fake opener waits until the test has got control back, then
    // records how many arguments it got and each on its own line.
    const auto opener = dir.Write("bin/xdg-open", "#!/bin/sh\n"
                                                  "PATH=/usr/bin:/bin\n"
                                                  "i=0; while [ ! -e '"
                                                      + go.string()
                                                      + "' ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done\n"
                                                        "[ -e '"
                                                      + go.string()
                                                      + "' ] && w=returned || w=waited\n"
                                                        "printf '%s\\n' \"$w\" \"$#\" \"$@\" > '"
                                                      + record.string()
                                                      + ".tmp'\n"
                                                        "mv '"
                                                      + record.string() + ".tmp' '" + record.string() + "'\n");
    // owner_all makes the script executable, which it must be to be found and run through PATH.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);

    // The folder name holds a space, a semicolon and $(...), which a shell would split or run. The
    // record must show the path back whole as a single argument.
    const std::string path = (dir.Path() / "a b; $(touch x)" / "kimenet.txt").string();
    {
        // PATH is narrowed only for the launch, and it is restored before go is written.
        TPathOverride only(bin.string());
        os::OpenInTextEditor(path);
    }
    // Writing go lets the script go on. Had the launch waited for the script, its loop would have
    // run out after 100 rounds of 0.1 s and recorded "waited".
    dir.Write("go", "");
    ASSERT_TRUE(WaitForFile(record));
    // Expected record: the word returned, the argument count 1, then the path on its own line.
    EXPECT_EQ(ReadBytes(record), "returned\n1\n" + path + "\n");
    // The launch leaves no child of ours behind to be reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD from waitpid(-1) means this process has no children at all, neither running nor
    // finished.
    EXPECT_EQ(errno, ECHILD);
}

TEST(OpenInEditorTest, MissingOpenerIsSilent)
{
    TTempDirectory dir;
    // PATH holds only an empty folder, so no opener exists. The call must neither throw nor leave
    // a child behind.
    TPathOverride only(dir.Path().string());
    EXPECT_NO_THROW(os::OpenInTextEditor((dir.Path() / "kimenet.txt").string()));
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

// An empty PATH entry would mean the current folder, where anyone may have
// put a program of that name.
TEST(OpenInEditorTest, EmptyPathEntriesAreSkipped)
{
    TTempDirectory dir;
    const auto empty = dir.Path() / "empty";
    std::filesystem::create_directory(empty);
    const auto ran = dir.Path() / "ran";
    const auto decoy = dir.Write("xdg-open", "#!/bin/sh\n: > '" + ran.string() + "'\n");
    std::filesystem::permissions(decoy, std::filesystem::perms::owner_all);

    {
        TCurrentDirectory current(dir.Path());
        // PATH becomes ":<empty>::", which is three empty entries around one real but empty
        // folder. The current folder is the one holding the decoy, so any empty entry taken as the
        // current folder would start it.
        std::string entries(1, ':');
        entries.append(empty.string()).append("::");
        TPathOverride emptyEntries(entries);
        os::OpenInTextEditor((dir.Path() / "kimenet.txt").string());
    }
    // The decoy would have run within this time.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The ran file exists only if the decoy was started.
    EXPECT_FALSE(std::filesystem::exists(ran));
}

} // namespace
