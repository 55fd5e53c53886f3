#include "search/SearchRun.h"

#include "search/Search.h"

namespace zengero {

std::string HitCountCaption(std::int64_t hits)
{
    return "Találatok: " + std::to_string(hits) + " db";
}

namespace {

// The search's reports, shown on the window: the hits in its list, the
// progress on its gauge, the count in its caption; a failed run leaves the
// caption as it was.
class TWindowSink final : public TSearchSink {
public:
    explicit TWindowSink(TSearchWindow &window) : window_(window) {}

    void Hit(std::string_view word) override { window_.AppendHit(word); }
    void Progress(std::int32_t percent) override { window_.SetProgress(percent); }
    void Finish(std::int64_t hitCount) override { window_.SetHitCountCaption(HitCountCaption(hitCount)); }
    void Fail() noexcept override {}

private:
    TSearchWindow &window_;
};

} // namespace

void RunSearch(TSearchWindow &window)
{
    RunSearch(window, OpenDictionary);
}

void RunSearch(TSearchWindow &window, const TWordListOpener &open)
{
    window.ClearHits();
    const TDictionaryInfo &dictionary = kDictionaries.at(window.CheckedDictionary());
    TWordListReader reader = open(dictionary);
    const TSearchRequest request{window.Query(), window.Settings(), dictionary.NominalWordCount};
    TWindowSink sink(window);
    Search(request, reader, sink);
}

} // namespace zengero
