// Times "Keresd!" in the Win32 window under Wine, from the click to the end
// of the search, gauge paints included, beside the engine's time for the
// same search, and then the drawing of the caption and the hit list:
// angol.dat with the default settings, and a list of a million words that
// all match. Prints the medians and the gauge's paints per search.
//
//   tools/wine-run build-windows build-windows/bench/win32window/bench_win32window.exe [RUNS]

#include "../GeneratedWordList.h"
#include "../WindowTiming.h"
#include "os/TextCodec.h"
#include "os/ProgramDirectory.h"
#include "search/Dictionaries.h"
#include "search/SearchRun.h"
#include "window/MessageBoxContent.h"
#include "window/win32/Application.h"
#include "window/win32/Form1.h"
#include "window/win32/FormSearchWindow.h"
#include "window/win32/Gauge.h"
#include "window/win32/ListBox.h"
#include "window/win32/MessageBoxes.h"
#include "window/win32/SpinEdit.h"
#include "window/SearchSettingsOf.h"
#include "window/win32/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using namespace zengero;
using bench::Median;
using bench::SecondsOf;
using bench::TCountingWindow;

namespace {

class TNoEditor final : public TEditorLauncher {
public:
    void Open(const std::string &) override {}
};

// A failure would otherwise wait on a box nobody closes.
class TPrintedBoxes final : public TMessageBoxes {
public:
    void Show(const TMessageBoxContent &box) override { std::printf("message box: %s\n", box.Text.c_str()); }
};

void ProcessMessages(TForm1 &form)
{
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        ProcessMessage(form, message);
}

struct TFigures {
    double window = 0, engine = 0, settle = 0;
    int paints = 0;
    std::string caption;
};

// `search` runs one search in the form; `engine` the same one alone. The
// window's time is the search's, gauge paints included; the messages that
// follow it, which draw the caption and the list, are timed apart.
TFigures Measure(TForm1 &form, int runs, const std::function<void()> &search, const std::function<void()> &engine)
{
    std::vector<double> window, engineTimes, settle;
    TFigures figures;
    for (int i = 0; i < runs; ++i) {
        const int before = form.Gauge1->Paints();
        window.push_back(SecondsOf(search));
        figures.paints = std::max(figures.paints, form.Gauge1->Paints() - before);
        settle.push_back(SecondsOf([&] { ProcessMessages(form); }));
        engineTimes.push_back(SecondsOf(engine));
    }
    figures.window = Median(window);
    figures.engine = Median(engineTimes);
    figures.settle = Median(settle);
    figures.caption = Utf8(WindowText(form.GroupBox2));
    return figures;
}

void Print(const char *name, const TFigures &f)
{
    std::printf("%-34s %9.3f %9.3f %7.2f %7d %9.3f   %s\n", name, f.window * 1e3, f.engine * 1e3, f.window / f.engine,
                f.paints, f.settle * 1e3, f.caption.c_str());
}

std::filesystem::path WriteMatchingList(const std::filesystem::path &folder, std::size_t words)
{
    const auto path = folder / "million.dat";
    std::ofstream out(path, std::ios::binary);
    bench::TWordGenerator generator;
    for (std::size_t i = 0; i < words; ++i)
        out << os::UnicodeToAnsi(generator.Next()) << "alma\r\n";
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TPrintedBoxes boxes;
    SetMessageBoxes(&boxes);
    TApplication application;
    TNoEditor editor;
    TForm1 form(application.Handle(), editor);
    ::ShowWindow(application.Handle(), SW_SHOWNOACTIVATE);
    form.Show();
    ProcessMessages(form);

    std::printf("%-34s %9s %9s %7s %7s %9s   %s\n", "search (median of runs)", "window ms", "engine ms", "ratio",
                "paints", "drawn ms", "caption");

    const std::string query = "nation";
    const int english = 2;
    ::SendMessageW(form.RadioButton3, BM_CLICK, 0, 0);
    ::SetWindowTextW(form.Edit1, Wide(query).c_str());
    const auto clickSearch = [&] { ::SendMessageW(form.Button1, BM_CLICK, 0, 0); };
    const auto englishAlone = [&] {
        TCountingWindow alone(query, english);
        RunSearch(alone);
    };
    Print("angol.dat, \"nation\", defaults", Measure(form, runs, clickSearch, englishAlone));

    const auto list = WriteMatchingList(std::filesystem::path(ProgramDirectory()), 1'000'000);
    const auto openList = [&](const TDictionaryInfo &) { return OpenWordList(list.string()); };
    ::SetWindowTextW(form.Edit1, L"alma");
    const auto searchList = [&] {
        // What Button1Click does, with this list in place of angol.dat.
        TFormSearchWindow window(form);
        RunSearch(window, openList);
    };
    const auto listAlone = [&] {
        TCountingWindow alone("alma", english);
        RunSearch(alone, openList);
    };
    Print("1,000,000 words that all match", Measure(form, runs, searchList, listAlone));
    std::filesystem::remove(list);

    // The fixed part of the window's cost: a full sweep of the gauge.
    std::vector<double> sweeps;
    for (int i = 0; i < runs; ++i) {
        sweeps.push_back(SecondsOf([&] {
            for (int progress = 0; progress <= 100; ++progress)
                form.Gauge1->SetProgress(progress);
        }));
        form.Gauge1->SetProgress(0);
    }
    std::printf("gauge from 0 to 100 on its own (101 paints): %.3f ms\n", Median(sweeps) * 1e3);

    // The other parts of the window's time in a search, each on its own.
    const auto settle = [&] { ProcessMessages(form); };
    const auto part = [&](const char *name, const std::function<void()> &work) {
        bench::PrintPartTime(name, runs, settle, work);
    };
    part("reading the four numbers", [&] { (void)SearchSettingsOf(form); });
    part("the hit list taking 4585 hits again and learning the count", [&] {
        form.ListBox1->BeginUpdate();
        form.ListBox1->Clear();
        for (int i = 0; i < 4585; ++i)
            form.ListBox1->Append("nation");
        form.ListBox1->EndUpdate();
    });
    bool odd = false;
    part("the caption", [&] {
        odd = !odd;
        ::SetWindowTextW(form.GroupBox2, odd ? L"Tal\u00e1latok: 4585 db" : L"Tal\u00e1latok: 4586 db");
    });
    std::printf("target: the angol.dat search in the window <= 1.5 x the engine alone, gauge paints included\n");
    std::printf("%d runs each; the window's time runs from the click to the end of the search, the gauge's paints\n"
                "included; \"drawn\" is the time the messages after it take to draw the caption and the list\n",
                runs);
    SetMessageBoxes(nullptr);
    return 0;
}
