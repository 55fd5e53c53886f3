#pragma once

#include "search/SearchWindow.h"

#include <QString>

namespace zengero {

class TForm1;

// The search run's view of the main window: the hit list, the query, the
// settings boxes, the radio buttons, the gauge and the hit count's frame.
class TFormSearchWindow final : public TSearchWindow {
public:
    // The hit list is updated in one step when the run ends, also when it
    // ends with a failure.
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
    QString hitCountCaption_;
};

} // namespace zengero
