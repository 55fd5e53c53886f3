#pragma once

#include <cerrno>

namespace zengero::os {

// Error numbers as the word-list messages know them: a missing file is 2 and
// a refused access 5, as on Windows; every other errno keeps its own number.
inline int InOutErrorNumber(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
        return 2;
    case EACCES:
    case EPERM:
        return 5;
    default:
        return errnoValue;
    }
}

} // namespace zengero::os
