#pragma once

#include "export/EditorLauncher.h"
#include "os/win32/OpenInEditorWin32.h"
#include "os/ProgramDirectory.h"
#include "search/Dictionaries.h"
#include "window/win32/Application.h"
#include "window/win32/Form1.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zengero::testing_support {

// Records the message boxes the program would show instead of showing them.
class TRecordedMessageBoxes final : public TMessageBoxes {
public:
    TRecordedMessageBoxes() { SetMessageBoxes(this); }
    ~TRecordedMessageBoxes() override { SetMessageBoxes(nullptr); }
    TRecordedMessageBoxes(const TRecordedMessageBoxes &) = delete;
    TRecordedMessageBoxes &operator=(const TRecordedMessageBoxes &) = delete;

    void Show(const TMessageBoxContent &box) override { shown.push_back(box); }
    std::vector<TMessageBoxContent> shown;
};

// The shell's start of the editor, recorded.
struct TShellCall {
    HWND Owner;
    std::string Operation;
    std::string File;
    std::string Parameters;
    bool HasDirectory;
    int Show;
};

inline std::vector<TShellCall> &ShellCalls()
{
    static std::vector<TShellCall> calls;
    return calls;
}

inline HINSTANCE WINAPI RecordShellExecute(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                                           LPCSTR directory, INT show)
{
    ShellCalls().push_back({owner, operation ? operation : "", file ? file : "", parameters ? parameters : "",
                            directory != nullptr, show});
    return reinterpret_cast<HINSTANCE>(33);
}

// The system's way of opening the saved file, with the shell's start of the
// editor recorded.
class TRecordedShellEditor final : public TEditorLauncher {
public:
    void Open(const std::string &path) override { os::OpenInTextEditor(path, RecordShellExecute); }
};

inline TEditorLauncher &RecordedShellEditor()
{
    static TRecordedShellEditor editor;
    return editor;
}

// The program's window as it starts: the application's window owning the
// main window, shown and active. Message boxes and the editor are recorded.
class TWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ShellCalls().clear();
        application = std::make_unique<TApplication>();
        form = std::make_unique<TForm1>(application->Handle(), RecordedShellEditor(), ProgramDirectory, 96);
        application->SetMainWindow(form->Handle());
        ::ShowWindow(application->Handle(), SW_SHOWNOACTIVATE);
        form->Show();
        ::SetForegroundWindow(form->Handle());
        // The display reports the activation a moment later; keys go to
        // the window only once it is active.
        for (int i = 0; i < 100 && ::GetForegroundWindow() != form->Handle(); ++i) {
            ::Sleep(10);
            Pump();
        }
        Settle();
    }

    void TearDown() override
    {
        form.reset();
        application.reset();
        // Late news of the closed windows must not reach the next test's.
        Settle();
        for (const auto &file : written_) {
            std::error_code ignored;
            std::filesystem::remove_all(file, ignored);
        }
    }

    // Handles every waiting message as the program's loop does.
    void Pump()
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quitCode = static_cast<int>(message.wParam);
                continue;
            }
            ProcessMessage(*form, message);
        }
    }

    // A key pressed and released at the focused control, through the
    // program's loop; the modifiers are held meanwhile.
    void PressKey(WORD key, std::initializer_list<WORD> modifiers = {})
    {
        std::vector<INPUT> inputs;
        const auto add = [&](WORD vk, bool up) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
            inputs.push_back(input);
        };
        for (WORD modifier : modifiers)
            add(modifier, false);
        add(key, false);
        add(key, true);
        for (auto it = modifiers.end(); it != modifiers.begin();)
            add(*--it, true);
        ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        Settle();
    }

    // Input reaches the queue a moment after it was sent.
    void Settle()
    {
        for (int i = 0; i < 5; ++i) {
            if (!form) {
                ::Sleep(10);
                MSG message;
                while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessageW(&message);
                continue;
            }
            ::Sleep(10);
            Pump();
        }
    }

    void Click(HWND button)
    {
        ::SendMessageW(button, BM_CLICK, 0, 0);
        Pump();
    }

    // A word list next to the test program, removed after the test.
    void WriteProgramFile(const std::string &name, const std::string &bytes)
    {
        const auto path = std::filesystem::path(ProgramDirectory()) / name;
        std::ofstream(path, std::ios::binary) << bytes;
        written_.push_back(path);
    }
    void RemoveAfterTest(const std::filesystem::path &path) { written_.push_back(path); }

    std::string Text(HWND window) const { return Utf8(WindowText(window)); }

    TRecordedMessageBoxes boxes;
    std::unique_ptr<TApplication> application;
    std::unique_ptr<TForm1> form;
    int quitCode = -1;

private:
    std::vector<std::filesystem::path> written_;
};

} // namespace zengero::testing_support
