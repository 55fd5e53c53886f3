#pragma once

#include "tests/support/ProcessResult.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zengero::testing_support {

// One argument as the C run-time splits a command line back into argv:
// quoted when it holds blanks or quotes, with the backslashes in front of a
// quote doubled.
inline std::string QuoteArgument(const std::string &argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

// Runs a program with its arguments quoted into one command line (no shell),
// its output captured through files in `scratch`. The arguments' bytes reach
// the program's argv unchanged. The program writes its lines in text mode,
// so CR LF comes back as LF.
inline TProcessResult RunProcess(const std::string &program, const std::vector<std::string> &arguments,
                                 const std::string &scratch, const std::string &workingDirectory = "")
{
    const std::string outPath = scratch + "\\stdout", errPath = scratch + "\\stderr";
    std::string commandLine = QuoteArgument(program);
    for (const auto &argument : arguments) {
        commandLine += ' ';
        commandLine += QuoteArgument(argument);
    }

    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto create = [&](const char *path, DWORD access, DWORD disposition) {
        return ::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, disposition,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = create("NUL", GENERIC_READ, OPEN_EXISTING);
    startup.hStdOutput = create(outPath.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
    startup.hStdError = create(errPath.c_str(), GENERIC_WRITE, CREATE_ALWAYS);

    TProcessResult result;
    PROCESS_INFORMATION process{};
    if (::CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                         workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD exitCode = 0;
        if (::GetExitCodeProcess(process.hProcess, &exitCode))
            result.exitCode = static_cast<int>(exitCode);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError})
        ::CloseHandle(handle);

    const auto slurp = [](const std::string &path) {
        std::ostringstream s;
        s << std::ifstream(path, std::ios::binary).rdbuf();
        std::string text = s.str();
        for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos;)
            text.erase(at, 1);
        return text;
    };
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

} // namespace zengero::testing_support
