#include "search/Search.h"

#include "search/Progress.h"

namespace zengero {

namespace {

std::int64_t ReadAll(const TRhymeRule &rule, TWordListReader &reader, TSearchSink &sink, std::int32_t nominal)
{
    const TLineFilter filter = rule.LineFilter();
    reader.SetLineFilter(filter);
    // A rule that must look at every line reads them one by one.
    const bool skips = !filter.PassesEverything();
    TProgressTracker progress(sink, nominal);
    std::int64_t hits = 0;
    do {
        // Lines that cannot be hits are passed where they lie, a buffer at a
        // time. Short of the limit and the end, the reader stops in front of
        // a line to read: it is read at once.
        if (skips) {
            const std::size_t limit = progress.LinesBeforeNextCheck();
            if (const std::size_t skipped = reader.SkipLines(limit)) {
                progress.LinesRead(skipped);
                if (skipped == limit || reader.AtEnd())
                    continue;
            }
        }
        const std::string_view word = reader.ReadWordView();
        progress.LinesRead(1);
        if (rule.IsHit(word)) {
            sink.Hit(word);
            ++hits;
        }
    } while (!reader.AtEnd());
    return hits;
}

} // namespace

void Search(const TSearchRequest &request, TWordListReader &reader, TSearchSink &sink)
{
    std::int64_t hits = 0;
    try {
        const std::unique_ptr<TRhymeRule> rule = request.Rule(request.Query, request.Settings);
        hits = ReadAll(*rule, reader, sink, request.NominalWordCount);
    } catch (...) {
        sink.Fail();
        throw;
    }
    sink.Finish(hits);
}

} // namespace zengero
