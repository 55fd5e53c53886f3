#include "os/OpenInEditor.h"
#include "os/win32/OpenInEditorWin32.h"

#include <shellapi.h>

namespace zengero::os {

void OpenInTextEditor(HWND owner, const std::string &path, TShellExecute shellExecute)
{
    // A Windows path holds no double quote, so plain quoting keeps it whole.
    const std::string parameters = "\"" + path + "\"";
    shellExecute(owner, "open", kTextEditorPath, parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void OpenInTextEditor(const std::string &path, TShellExecute shellExecute)
{
    // The active window is the main window whose button asked for the file;
    // the shell parents any message of its own to it.
    OpenInTextEditor(::GetActiveWindow(), path, shellExecute);
}

void OpenInTextEditor(const std::string &path)
{
    OpenInTextEditor(path, ::ShellExecuteA);
}

} // namespace zengero::os
