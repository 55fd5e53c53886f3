/*
 * On POSIX the arguments after the program name are taken from argv unchanged.
 */
#include "os/ProgramArguments.h"

namespace zengero::os {

std::vector<std::string> Utf8Arguments(int argc, char *argv[])
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

} // namespace zengero::os
