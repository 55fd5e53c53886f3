/*
 * Rebuilds the program's arguments in UTF-8 from the system's UTF-16 command line instead of the
 * argc and argv it is given, leaving out the program name.
 */
#include "os/ProgramArguments.h"

#include "os/win32/WideConversion.h"

#include <windows.h>

#include <shellapi.h>

namespace zengero::os {

std::vector<std::string> Utf8Arguments(int, char *[])
{
    int count = 0;
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    // When the command line cannot be split, the result has no arguments at all.
    if (!wide)
        return arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(FromWide(wide[i], CP_UTF8));
    ::LocalFree(wide);
    return arguments;
}

} // namespace zengero::os
