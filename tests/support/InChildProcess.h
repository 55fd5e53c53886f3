#pragma once

// POSIX only: tests that change what a whole process may do (its user, its
// limits) run that part in a child.

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zengero::testing_support {

// What a child ends with when it could not set itself up.
inline constexpr int kChildCannotSetUp = 99;

// Runs `body` in a child process and returns what it returned, or nothing
// when the child ended with kChildCannotSetUp or did not end normally.
inline std::optional<std::string> InChild(const std::function<std::string()> &body)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const std::string result = body();
        const bool sent = ::write(channel[1], result.data(), result.size()) == ssize_t(result.size());
        ::_exit(sent ? 0 : 98);
    }
    ::close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == kChildCannotSetUp)
        return std::nullopt;
    return result;
}

// The same in a child that has given up root's privileges first, since root
// may read and write every file; nothing when it cannot give them up.
inline std::optional<std::string> AsUnprivilegedUser(const std::function<std::string()> &body)
{
    return InChild([&] {
        constexpr id_t kNobody = 65534;
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(kChildCannotSetUp);
        return body();
    });
}

} // namespace zengero::testing_support
