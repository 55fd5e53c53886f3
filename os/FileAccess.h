#pragma once

// The operating system's side of the program: every call that differs between
// POSIX and Windows goes through these few functions.

#include "ByteSource.h"

#include <memory>
#include <string>

namespace zengero::os {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Full path of the running executable, as the system reports it.
std::string ExecutableFilePath();

// Opens an existing file for reading; others may read it meanwhile.
// Throws EInOutError with the error number of the refused open.
std::unique_ptr<TByteSource> OpenFileForReading(const std::string &path);

} // namespace zengero::os
