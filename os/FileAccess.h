#pragma once

// Reading files and finding the running executable. The other headers of
// os/ cover the rest of what differs between Linux and Windows: writing
// the hit list, text conversion, the program's arguments and the editor.

#include "os/ByteSource.h"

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
