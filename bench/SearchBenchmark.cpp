/*
 * Google Benchmark timings over 200000 generated words. BM_WordMatches calls WordMatches on each
 * word against one fixed query with default settings. BM_RunSearch sends the same words, joined
 * with CR LF, through RunSearch to a window that only counts hits. Both report words and bytes per
 * iteration, and the words are built once, outside the timed loop.
 */
#include "bench/GeneratedWordList.h"
#include "os/ByteSource.h"
#include "search/SearchRun.h"
#include "search/WordMatching.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

using namespace zengero;

namespace {

constexpr std::size_t kWords = 200000;

void BM_WordMatches(benchmark::State &state)
{
    const auto words = bench::GeneratedWords(kWords);
    std::size_t bytes = 0;
    for (const auto &w : words)
        bytes += w.size();
    const TSearchSettings settings;
    for (auto _ : state) {
        std::size_t hits = 0;
        for (const auto &word : words)
            hits += WordMatches(word, "almaház", settings);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(state.iterations() * words.size());
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_WordMatches)->Unit(benchmark::kMillisecond);

class TStringSource final : public TByteSource {
public:
    explicit TStringSource(const std::string &data) : data_(data) {}
    std::size_t Read(char *buffer, std::size_t size) override
    {
        // Hands out at most the bytes left after offset_, and returns 0 once all have been read.
        const std::size_t n = std::min(size, data_.size() - offset_);
        std::memcpy(buffer, data_.data() + offset_, n);
        offset_ += n;
        return n;
    }

private:
    // This is only a reference, so the string must outlive the source, as list does in
    // BM_RunSearch.
    const std::string &data_;
    std::size_t offset_ = 0;
};

class TCountingWindow final : public TSearchWindow {
public:
    std::int64_t hits = 0;
    void ClearHits() override { hits = 0; }
    void AppendHit(std::string_view) override { ++hits; }
    std::string Query() const override { return "alma"; }
    TSearchSettings Settings() const override { return {}; }
    int CheckedDictionary() const override { return 1; }
    void SetProgress(std::int32_t) override {}
    void SetHitCountCaption(const std::string &) override {}
};

void BM_RunSearch(benchmark::State &state)
{
    std::string list;
    for (const auto &word : bench::GeneratedWords(kWords))
        list += word + "\r\n";
    for (auto _ : state) {
        TCountingWindow window;
        // The opener ignores which dictionary is asked for and serves the in-memory list each
        // time, so the timed loop reads no file.
        RunSearch(window,
                  [&](const TDictionaryInfo &) { return TWordListReader(std::make_unique<TStringSource>(list)); });
        benchmark::DoNotOptimize(window.hits);
    }
    state.SetItemsProcessed(state.iterations() * kWords);
    state.SetBytesProcessed(state.iterations() * list.size());
}
BENCHMARK(BM_RunSearch)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
