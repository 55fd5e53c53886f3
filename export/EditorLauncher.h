#pragma once

#include <string>

namespace zengero {

// Opens a saved file for the user to read. A seam, so that tests need not
// start a real editor.
class TEditorLauncher {
public:
    virtual ~TEditorLauncher() = default;
    virtual void Open(const std::string &path) = 0;
};

// Starts the system's text editor on the file and returns at once; it never
// waits for the editor and reports nothing when it cannot be started.
TEditorLauncher &SystemEditorLauncher();

} // namespace zengero
