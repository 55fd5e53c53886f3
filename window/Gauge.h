#pragma once

#include <QWidget>

namespace zengero {

// A horizontal bar from 0 to 100 that writes its value as a percentage.
// During a search nothing handles paint events, so the gauge draws itself
// at once, and only when the percentage it shows changes.
class TGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinValue = 0;
    static constexpr int MaxValue = 100;

    explicit TGauge(QWidget *parent);

    int Progress() const { return progress_; }
    void SetProgress(int progress);
    int PercentDone() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int progress_ = MinValue;
};

} // namespace zengero
