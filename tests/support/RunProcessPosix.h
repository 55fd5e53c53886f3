/*
 * Starts a program directly with posix_spawn, with stdin from /dev/null and stdout and stderr
 * written to files in the scratch folder, waits for it, then reads both files back into the
 * result.
 */
#pragma once

#include "tests/support/ProcessResult.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace zengero::testing_support {

// Runs a program with an argument vector (no shell), its output captured
// through files in `scratch`.
inline TProcessResult RunProcess(const std::string &program, const std::vector<std::string> &arguments,
                                 const std::string &scratch, const std::string &workingDirectory = "")
{
    const std::string outPath = scratch + "/stdout", errPath = scratch + "/stderr";
    // argv[0] is the program path; these strings own the memory that argv points into, so they
    // must outlive the spawn.
    std::vector<std::string> argvStrings{program};
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (auto &a : argvStrings)
        argv.push_back(a.data());
    // posix_spawn needs a null-terminated argv.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Without a working directory the child keeps the test's own.
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    pid_t pid = 0;
    TProcessResult result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal reports 128 plus its number, e.g. 137 for SIGKILL; a failed
        // spawn leaves exitCode at -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    const auto slurp = [](const std::string &path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        return s.str();
    };
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

} // namespace zengero::testing_support
