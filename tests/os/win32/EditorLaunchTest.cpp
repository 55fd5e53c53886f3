/*
 * Checks that opening a saved file in the text editor hands the shell one quoted file name, by
 * passing a recording function in place of the shell call. RecordShellExecute appends every call's
 * arguments to the shared calls vector, which the test clears first because it lives for the whole
 * run.
 */
#include "os/win32/OpenInEditorWin32.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace zengero;

namespace {

struct TShellCall {
    HWND owner;
    std::optional<std::string> operation, file, parameters, directory;
    INT showCommand;
};

// Null pointers become nullopt, so an absent argument can be told apart from an empty string.
std::optional<std::string> Text(LPCSTR text)
{
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::vector<TShellCall> calls;

HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT showCommand)
{
    calls.push_back({owner, Text(operation), Text(file), Text(parameters), Text(directory), showCommand});
    // What the shell answers when the program cannot be found; nobody looks.
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(ERROR_FILE_NOT_FOUND));
}

TEST(EditorLaunchTest, NotepadOpensTheSavedFileAsOneQuotedName)
{
    calls.clear();
    const std::string path = "C:\\Program Files\\Zenger\xF5\\kimenet.txt";
    os::OpenInTextEditor(path, RecordShellExecute);
    os::OpenInTextEditor(path, RecordShellExecute);

    // Each press starts another editor, and nothing is waited for.
    ASSERT_EQ(calls.size(), 2u);
    for (const auto &call : calls) {
        EXPECT_EQ(call.owner, ::GetActiveWindow());
        EXPECT_EQ(call.operation, "open");
        EXPECT_EQ(call.file, "c:\\windows\\notepad.exe");
        // The path holds a space, so without the quotes the editor would receive it as two
        // arguments.
        EXPECT_EQ(call.parameters, "\"" + path + "\"");
        EXPECT_EQ(call.directory, std::nullopt);
        EXPECT_EQ(call.showCommand, SW_SHOWNORMAL);
    }
}

} // namespace
