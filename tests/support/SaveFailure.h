#pragma once

#include "export/HitListFile.h"
#include "os/Exceptions.h"

#include <string>
#include <vector>

namespace zengero::testing_support {

// The message saving "alma" and "palma" to `path` fails with, or "" when the
// save succeeds.
inline std::string SaveFailure(const std::string &path)
{
    try {
        SaveHitList({"alma", "palma"}, path);
    } catch (const EZengeroError &error) {
        return error.Message();
    }
    return "";
}

} // namespace zengero::testing_support
