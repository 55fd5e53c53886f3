#pragma once

// What the two window benchmarks share: wall-clock timing, medians, and
// the window that stands for the engine alone.

#include "search/SearchWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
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
    std::int64_t HitCount() const override { return hits_; }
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

} // namespace zengero::bench
