#pragma once

#include "search/SearchWindow.h"

namespace zengero {

class TForm1;

// The search run's view of the main window. While it lives the hit list
// only collects; the list box learns the count once, when the run ends.
class TFormSearchWindow final : public TSearchWindow {
public:
    explicit TFormSearchWindow(TForm1 &form);
    ~TFormSearchWindow() override;
    TFormSearchWindow(const TFormSearchWindow &) = delete;
    TFormSearchWindow &operator=(const TFormSearchWindow &) = delete;

    void ClearHits() override;
    void AppendHit(std::string_view word) override;
    std::string Query() const override;
    TSearchSettings Settings() const override;
    int CheckedDictionary() const override;
    void SetProgress(std::int32_t progress) override;
    void SetHitCountCaption(const std::string &caption) override;

private:
    TForm1 &form_;
};

} // namespace zengero
