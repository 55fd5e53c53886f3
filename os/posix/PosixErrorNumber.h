#pragma once

#include "os/Exceptions.h"

#include <cerrno>
#include <string>

namespace zengero::os {

// The input/output failure that an errno of a read stands for. A missing
// file is 2 and a refused access 5, as on Windows; a device error is 100
// "Disk read error". Every other errno keeps its own number and reads
// "I/O error %d": the message table's texts belong to the Windows numbers,
// and Linux uses 3, 4, 100, 101 and 106 for unrelated errors.
inline EInOutError PosixInOutError(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
    case ENOTDIR: return EInOutError(2);
    case EACCES:
    case EPERM: return EInOutError(5);
    case EIO: return EInOutError(100, "Disk read error");
    default: return EInOutError(errnoValue, "I/O error " + std::to_string(errnoValue));
    }
}

} // namespace zengero::os
