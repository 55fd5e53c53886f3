/*
 * Cuts the executable's path just after its last separator to give its folder.
 */
#include "os/ProgramDirectory.h"

#include "os/FileAccess.h"

namespace zengero {

std::string ProgramDirectory()
{
    std::string path = os::ExecutableFilePath();
    path.erase(path.rfind(os::kPathSeparator) + 1);
    return path;
}

} // namespace zengero
