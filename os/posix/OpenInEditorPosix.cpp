#include "os/OpenInEditor.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zengero::os {

namespace {

// The desktop's opener for a file of the user's preferred application.
constexpr std::string_view kOpener = "xdg-open";

// The opener's full path from PATH, or "" when none is found. Empty PATH
// entries (the current directory) are not searched.
std::string FindOnPath(std::string_view program)
{
    const char *path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        if (folder.empty())
            continue;
        std::string candidate = std::string(folder) + "/" + std::string(program);
        struct stat status {};
        if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode)
            && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace

void OpenInTextEditor(const std::string &path)
{
    std::string program = FindOnPath(kOpener);
    if (program.empty())
        return;
    // The path is one argument of the vector; no shell sees it.
    std::string argument = path;
    char *const argv[] = {program.data(), argument.data(), nullptr};

    // Two forks: the middle child exits at once and is reaped here, so the
    // opener belongs to init and leaves no zombie, and nobody waits for it.
    // Only async-signal-safe calls follow a fork.
    const pid_t middle = ::fork();
    if (middle < 0)
        return;
    if (middle == 0) {
        const pid_t opener = ::fork();
        if (opener == 0) {
            ::execve(argv[0], argv, environ);
            ::_exit(127);
        }
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace zengero::os
