#pragma once

#include <windows.h>

#include <string>

namespace zengero::os {

// The editor the hit list is opened in; a fixed path.
inline constexpr char kTextEditorPath[] = "c:\\windows\\notepad.exe";

// The shell's way of starting a program, shaped as ShellExecuteA; tests put
// a recorder in its place.
using TShellExecute = HINSTANCE(WINAPI *)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

// Asks the shell to start the editor on `path`, quoted so that a path with
// blanks reaches it as one file name, with `owner` as the owner window of
// anything the shell shows. The result is not looked at.
void OpenInTextEditor(HWND owner, const std::string &path, TShellExecute shellExecute);

// The same owned by the active window.
void OpenInTextEditor(const std::string &path, TShellExecute shellExecute);

} // namespace zengero::os
