#pragma once

#include <string>

namespace zengero::os {

// Starts the system's text editor on the file at `path`, which reaches it as
// one file name whatever characters it holds. Returns at once without
// waiting for the editor; when it cannot be started nothing happens.
void OpenInTextEditor(const std::string &path);

} // namespace zengero::os
