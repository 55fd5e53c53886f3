#include "os/OpenInEditor.h"
#include "os/win32/OpenInEditorWin32.h"

#include <shellapi.h>

namespace zengero::os {

void OpenInTextEditor(const std::string &path, TShellExecute shellExecute)
{
    // A Windows path holds no double quote, so plain quoting keeps it whole.
    const std::string parameters = "\"" + path + "\"";
    // The active window is the main window whose button asked for the file;
    // the shell parents any message of its own to it.
    shellExecute(::GetActiveWindow(), "open", kTextEditorPath, parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void OpenInTextEditor(const std::string &path)
{
    OpenInTextEditor(path, ::ShellExecuteA);
}

} // namespace zengero::os
