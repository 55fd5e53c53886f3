#pragma once

#include <string>
#include <vector>

namespace zengero::os {

// The program's arguments after its own name, as UTF-8. On Windows `argv`
// holds them in the ANSI code page, so they are taken from the wide command
// line instead; elsewhere they are `argv` itself.
std::vector<std::string> Utf8Arguments(int argc, char *argv[]);

} // namespace zengero::os
