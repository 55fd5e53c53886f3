// Times "Keresd!" in the Win32 window under Wine beside the engine's time
// for the same search (bench/WindowTiming.h says which searches).
//
//   tools/wine-run build-windows build-windows/bench/win32window/bench_win32window.exe [RUNS]

#include "bench/WindowTiming.h"
#include "os/ProgramDirectory.h"
#include "window/MessageBoxContent.h"
#include "window/SearchSettingsOf.h"
#include "window/win32/Application.h"
#include "window/win32/Form1.h"
#include "window/win32/FormSearchWindow.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/SpinEdit.h"
#include "window/win32/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace zengero;

namespace {

// Stands in for the editor launcher that TForm1's constructor takes. Opening does nothing, so no
// editor starts during a run.
class TNoEditor final : public TEditorLauncher {
public:
    void Open(const std::string &) override {}
};

// A failure would otherwise wait on a box nobody closes.
class TPrintedBoxes final : public TMessageBoxes {
public:
    void Show(const TMessageBoxContent &box) override { std::printf("message box: %s\n", box.Text.c_str()); }
};

class TWin32TimedWindow final : public bench::TTimedWindow {
public:
    explicit TWin32TimedWindow(TForm1 &form) : form_(form) {}

    void CheckEnglish() override { ::SendMessageW(form_.RadioButton3, BM_CLICK, 0, 0); }
    void SetQuery(const std::string &query) override { ::SetWindowTextW(form_.Edit1, Wide(query).c_str()); }
    void ClickSearch() override { ::SendMessageW(form_.Button1, BM_CLICK, 0, 0); }
    // Builds a fresh TFormSearchWindow over the form for each call, so the hits, gauge and caption
    // go to the real controls while the words come from open.
    void SearchWith(const TWordListOpener &open) override
    {
        TFormSearchWindow window(form_);
        RunSearch(window, open);
    }
    int GaugePaints() const override { return form_.Gauge1->Paints(); }
    void SetGaugeProgress(int progress) override { form_.Gauge1->SetProgress(progress); }
    // Removes and handles every queued message for any window of this thread, then returns without
    // waiting. Painting a search left pending is therefore done before the next timing starts.
    void Settle() override
    {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ProcessMessage(form_, message);
    }
    // The caption is GroupBox2's wide text, converted to UTF-8 for the shared scenario.
    std::string Caption() const override { return Utf8(WindowText(form_.GroupBox2)); }
    void SetCaption(const std::string &caption) override { ::SetWindowTextW(form_.GroupBox2, Wide(caption).c_str()); }
    // The result is dropped, so only the cost of the call is timed.
    void ReadSettings() override { (void)SearchSettingsOf(form_); }
    void RefillHitList(std::string_view word, int count) override
    {
        bench::RefillListBox(*form_.ListBox1, word, count);
    }

private:
    TForm1 &form_;
};

} // namespace

int main(int argc, char *argv[])
{
    // An unreadable, zero or negative count becomes 1 run, and no argument gives 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TPrintedBoxes boxes;
    // Installed before the form exists, so every box goes to standard output. It is removed at the
    // end, before boxes goes out of scope.
    SetMessageBoxes(&boxes);
    TApplication application;
    TNoEditor editor;
    TForm1 form(application.Handle(), editor);
    ::ShowWindow(application.Handle(), SW_SHOWNOACTIVATE);
    form.Show();
    TWin32TimedWindow timed(form);
    // Handles the show and first paint messages, so the first timed search does not pay for them.
    timed.Settle();
    // The list goes next to the program, where angol.dat lies too.
    bench::RunWindowScenario(timed, runs, std::filesystem::path(ProgramDirectory()));
    SetMessageBoxes(nullptr);
    return 0;
}
