// Times a search in the main window, drawn offscreen, beside the engine's
// time for the same search: "Keresd!" on angol.dat with the default
// settings, and a list of a million words that all match. Prints the medians,
// the gauge's paints per search and how long the window then takes to show
// the hit list.
//
//   bench_window_search [RUNS]

#include "tests/support/PaintCounter.h"
#include "../GeneratedWordList.h"
#include "../WindowTiming.h"
#include "export/EditorLauncher.h"
#include "os/TextCodec.h"
#include "search/SearchRun.h"
#include "window/qt/Form1.h"
#include "window/qt/FormSearchWindow.h"
#include "window/qt/Gauge.h"
#include "window/qt/ListBox.h"
#include "window/qt/SpinEdit.h"
#include "window/SearchSettingsOf.h"
#include "window/qt/RadioButton.h"
#include "window/qt/Startup.h"
#include "window/qt/ZengeroApplication.h"

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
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

struct TFigures {
    double window = 0, engine = 0, settle = 0;
    int paints = 0;
    std::string caption;
};

// `search` runs one search in the form; `engine` the same one alone.
TFigures Measure(TForm1 &form, int runs, const std::function<void()> &search, const std::function<void()> &engine)
{
    testing_support::TPaintCounter counter(form.Gauge1);
    std::vector<double> window, engineTimes, settle;
    TFigures figures;
    for (int i = 0; i < runs; ++i) {
        counter.paints = 0;
        window.push_back(SecondsOf(search));
        figures.paints = std::max(figures.paints, counter.paints);
        // What the user waits for after the caption: the hit list drawn.
        settle.push_back(SecondsOf([&] {
            QCoreApplication::processEvents();
            form.repaint();
        }));
        engineTimes.push_back(SecondsOf(engine));
    }
    form.Gauge1->removeEventFilter(&counter);
    figures.window = Median(window);
    figures.engine = Median(engineTimes);
    figures.settle = Median(settle);
    figures.caption = form.GroupBox2->title().toStdString();
    return figures;
}

void Print(const char *name, const TFigures &f)
{
    std::printf("%-34s %9.3f %9.3f %7.2f %7d %9.3f   %s\n", name, f.window * 1e3, f.engine * 1e3, f.window / f.engine,
                f.paints, f.settle * 1e3, f.caption.c_str());
}

std::filesystem::path WriteMatchingList(std::size_t words)
{
    const auto path = std::filesystem::temp_directory_path() / "zengero-bench-million.dat";
    std::ofstream out(path, std::ios::binary);
    bench::TWordGenerator generator;
    for (std::size_t i = 0; i < words; ++i)
        out << os::UnicodeToAnsi(generator.Next()) << "alma\r\n";
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    TZengeroApplication application(argc, argv);
    PrepareApplication(application);
    TNoEditor editor;
    TForm1 form(editor);
    ShowMainWindow(form);
    QCoreApplication::processEvents();

    std::printf("%-34s %9s %9s %7s %7s %9s   %s\n", "search (median of runs)", "window ms", "engine ms", "ratio",
                "paints", "settle ms", "caption");

    const std::string query = "nation";
    const int english = 2;
    form.RadioButton3->setChecked(true);
    form.Edit1->setText(QString::fromStdString(query));
    const auto clickSearch = [&] { form.Button1->click(); };
    const auto englishAlone = [&] {
        TCountingWindow alone(query, english);
        RunSearch(alone);
    };
    Print("angol.dat, \"nation\", defaults", Measure(form, runs, clickSearch, englishAlone));

    const auto list = WriteMatchingList(1'000'000);
    const auto openList = [&](const TDictionaryInfo &) { return OpenWordList(list.string()); };
    form.Edit1->setText("alma");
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
    const auto settle = [&] { QCoreApplication::processEvents(); };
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
        form.GroupBox2->setTitle(odd ? QStringLiteral("Tal\u00e1latok: 4585 db")
                                     : QStringLiteral("Tal\u00e1latok: 4586 db"));
    });
    std::printf("target: the angol.dat search in the window <= 1.5 x the engine alone, gauge paints included\n");
    std::printf("%d runs each on %u cores; settle: events and repaint after the caption\n", runs,
                std::max(1u, std::thread::hardware_concurrency()));
    return 0;
}
