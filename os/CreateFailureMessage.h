#pragma once

#include <string>

namespace zengero::os {

// The message of a file that could not be created: the file's full path and
// the system's description of the error, stripped of its trailing periods,
// blanks and control bytes (the error box adds the closing period).
std::string CreateFailureMessage(const std::string &fullPath, std::string systemDescription);

} // namespace zengero::os
