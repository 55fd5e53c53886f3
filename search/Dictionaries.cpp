/*
 * Returns the running executable's directory, keeping its trailing separator.
 */
#include "search/Dictionaries.h"

#include "os/FileAccess.h"

namespace zengero {

std::string ProgramDirectory()
{
    std::string path = os::ExecutableFilePath();
    path.erase(path.rfind(os::PathSeparator) + 1);
    return path;
}

} // namespace zengero
