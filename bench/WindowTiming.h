#pragma once

// What the two window benchmarks share: wall-clock timing, medians, the
// window that stands for the engine alone, and the scenario itself, which
// reaches each toolkit's window through a small adapter.

#include "bench/GeneratedWordList.h"
#include "os/TextCodec.h"
#include "search/SearchRun.h"
#include "search/SearchWindow.h"
#include "search/WordListReader.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zengero::bench {

inline double SecondsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times `work` `runs` times, each after `settle` has let the window catch
// up, and prints the median in milliseconds.
inline void PrintPartTime(const char *name, int runs, const std::function<void()> &settle,
                          const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        settle();
        times.push_back(SecondsOf(work));
    }
    std::printf("%-60s %.3f ms\n", name, Median(times) * 1e3);
}

// The engine alone: the same run with a window that only counts its hits.
class TCountingWindow final : public TSearchWindow {
public:
    TCountingWindow(std::string query, int dictionary) : query_(std::move(query)), dictionary_(dictionary) {}
    void ClearHits() override { hits_ = 0; }
    void AppendHit(std::string_view) override { ++hits_; }
    std::string Query() const override { return query_; }
    TSearchSettings Settings() const override { return {}; }
    int CheckedDictionary() const override { return dictionary_; }
    void SetProgress(std::int32_t) override {}
    void SetHitCountCaption(const std::string &) override {}

private:
    std::string query_;
    int dictionary_;
    std::int64_t hits_ = 0;
};

// What a search does to the hit list, on either toolkit's list box: emptied,
// filled with `count` copies of `word` and told its count, in one update.
template <typename TListBox> void RefillListBox(TListBox &listBox, std::string_view word, int count)
{
    listBox.BeginUpdate();
    listBox.Clear();
    for (int i = 0; i < count; ++i)
        listBox.Append(word);
    listBox.EndUpdate();
}

// One toolkit's main window as the scenario drives it. Texts are UTF-8.
class TTimedWindow {
public:
    virtual ~TTimedWindow() = default;
    virtual void CheckEnglish() = 0;
    virtual void SetQuery(const std::string &query) = 0;
    // "Keresd!" clicked.
    virtual void ClickSearch() = 0;
    // What Button1Click does, with `open` in place of the checked list.
    virtual void SearchWith(const TWordListOpener &open) = 0;
    // The gauge's paints so far.
    virtual int GaugePaints() const = 0;
    virtual void SetGaugeProgress(int progress) = 0;
    // Handles what waits for the window, such as drawing the caption and
    // the hit list after a search.
    virtual void Settle() = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string &caption) = 0;
    virtual void ReadSettings() = 0;
    // Fills the hit list with `count` copies of `word` in one update.
    virtual void RefillHitList(std::string_view word, int count) = 0;
};

struct TWindowFigures {
    double window = 0, engine = 0, drawn = 0;
    int paints = 0;
    std::string caption;
};

// `search` runs one search in the window; `engine` the same one alone. The
// window's time is the search's, gauge paints included; what the window
// does after it, drawing the caption and the list, is timed apart.
inline TWindowFigures MeasureSearch(TTimedWindow &form, int runs, const std::function<void()> &search,
                                    const std::function<void()> &engine)
{
    std::vector<double> window, engineTimes, drawn;
    TWindowFigures figures;
    for (int i = 0; i < runs; ++i) {
        const int before = form.GaugePaints();
        window.push_back(SecondsOf(search));
        figures.paints = std::max(figures.paints, form.GaugePaints() - before);
        drawn.push_back(SecondsOf([&] { form.Settle(); }));
        engineTimes.push_back(SecondsOf(engine));
    }
    figures.window = Median(window);
    figures.engine = Median(engineTimes);
    figures.drawn = Median(drawn);
    figures.caption = form.Caption();
    return figures;
}

inline void PrintSearch(const char *name, const TWindowFigures &f)
{
    std::printf("%-34s %9.3f %9.3f %7.2f %7d %9.3f   %s\n", name, f.window * 1e3, f.engine * 1e3, f.window / f.engine,
                f.paints, f.drawn * 1e3, f.caption.c_str());
}

inline std::filesystem::path WriteMatchingList(const std::filesystem::path &folder, std::size_t words)
{
    const auto path = folder / "zengero-bench-million.dat";
    std::ofstream out(path, std::ios::binary);
    TWordGenerator generator;
    for (std::size_t i = 0; i < words; ++i)
        out << os::UnicodeToAnsi(generator.Next()) << "alma\r\n";
    return path;
}

// "Keresd!" on angol.dat with the default settings, and a list of a
// million words that all match (written to `listFolder`), each beside the
// engine's time for the same search; then the window's parts one by one.
inline void RunWindowScenario(TTimedWindow &form, int runs, const std::filesystem::path &listFolder)
{
    std::printf("%-34s %9s %9s %7s %7s %9s   %s\n", "search (median of runs)", "window ms", "engine ms", "ratio",
                "paints", "drawn ms", "caption");

    const std::string query = "nation";
    const int english = 2;
    form.CheckEnglish();
    form.SetQuery(query);
    const auto englishAlone = [&] {
        TCountingWindow alone(query, english);
        RunSearch(alone);
    };
    PrintSearch("angol.dat, \"nation\", defaults", MeasureSearch(
                                                       form, runs, [&] { form.ClickSearch(); }, englishAlone));

    const auto list = WriteMatchingList(listFolder, 1'000'000);
    const TWordListOpener openList = [&](const TDictionaryInfo &) { return OpenWordList(list.string()); };
    form.SetQuery("alma");
    const auto listAlone = [&] {
        TCountingWindow alone("alma", english);
        RunSearch(alone, openList);
    };
    PrintSearch("1,000,000 words that all match", MeasureSearch(
                                                      form, runs, [&] { form.SearchWith(openList); }, listAlone));
    std::filesystem::remove(list);

    // The fixed part of the window's cost: a full sweep of the gauge.
    std::vector<double> sweeps;
    for (int i = 0; i < runs; ++i) {
        sweeps.push_back(SecondsOf([&] {
            for (int progress = 0; progress <= 100; ++progress)
                form.SetGaugeProgress(progress);
        }));
        form.SetGaugeProgress(0);
    }
    std::printf("gauge from 0 to 100 on its own (101 paints): %.3f ms\n", Median(sweeps) * 1e3);

    // The other parts of the window's time in a search, each on its own.
    const auto settle = [&] { form.Settle(); };
    PrintPartTime("reading the four numbers", runs, settle, [&] { form.ReadSettings(); });
    PrintPartTime("the hit list taking 4585 hits again and learning the count", runs, settle,
                  [&] { form.RefillHitList("nation", 4585); });
    bool odd = false;
    PrintPartTime("the caption", runs, settle, [&] {
        odd = !odd;
        form.SetCaption(odd ? "Tal\u00e1latok: 4585 db" : "Tal\u00e1latok: 4586 db");
    });
    std::printf("target: the angol.dat search in the window <= 1.5 x the engine alone, gauge paints included\n");
    std::printf(
        "%d runs each on %u cores; the window's time runs from the click to the end of the search, the\n"
        "gauge's paints included; \"drawn\" is the time the window then takes to draw the caption and the list\n",
        runs, std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace zengero::bench
