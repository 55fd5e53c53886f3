#pragma once

#include "search/SearchSink.h"

#include <cstdio>
#include <string>

namespace zengero::cli {

// A search's reports on a terminal: hits go to a stream as they are found,
// the count to another at the end; there is no gauge.
class TConsoleSink final : public TSearchSink {
public:
    // `raw`: the hits are written in the lists' code page, not in UTF-8.
    TConsoleSink(bool raw, std::FILE *hits, std::FILE *messages);

    void Hit(std::string_view word) override;
    void Progress(std::int32_t) override {}
    // Writes out the hits and the count; throws when the stream fails.
    void Finish(std::int64_t hitCount) override;
    // Writes out the hits found before the failure, and no count.
    void Fail() noexcept override;

private:
    void Flush();

    bool raw_;
    std::FILE *hits_;
    std::FILE *messages_;
    std::string pending_;
};

} // namespace zengero::cli
