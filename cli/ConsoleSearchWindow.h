#pragma once

#include "cli/CommandLine.h"
#include "search/SearchWindow.h"

#include <cstdio>
#include <string>

namespace zengero::cli {

// The search run's window on a terminal: hits go to a stream as they are
// found, the caption to another at the end; there is no gauge.
class TConsoleSearchWindow final : public TSearchWindow {
public:
    TConsoleSearchWindow(const TCommandLine &line, std::FILE *hits, std::FILE *messages);
    ~TConsoleSearchWindow() override;

    void ClearHits() override {}
    void AppendHit(std::string_view word) override;
    std::int64_t HitCount() const override { return hitCount_; }
    std::string Query() const override { return query_; }
    TSearchSettings Settings() const override { return settings_; }
    int CheckedDictionary() const override { return dictionary_; }
    void SetProgress(std::int32_t) override {}
    void SetHitCountCaption(const std::string &caption) override;

    // Writes out the hits still buffered; throws when the stream fails.
    void Flush();

private:
    bool raw_;
    std::string query_;
    TSearchSettings settings_;
    int dictionary_;
    std::FILE *hits_;
    std::FILE *messages_;
    std::string pending_;
    std::int64_t hitCount_ = 0;
};

} // namespace zengero::cli
