#pragma once

#include <string>

namespace zengero {

// The folder of the running executable, ending in the path separator,
// whatever the current directory. Worked out afresh at every call.
std::string ProgramDirectory();

} // namespace zengero
