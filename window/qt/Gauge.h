#pragma once

#include "window/GaugeRules.h"

#include <QWidget>

namespace zengero {

// A horizontal bar from 0 to 100 that writes its value as a percentage.
// During a search nothing handles paint events, so the gauge draws itself
// at once, and only when the percentage it shows changes.
class TGauge : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinValue = TGaugeValue::MinValue;
    static constexpr int MaxValue = TGaugeValue::MaxValue;

    explicit TGauge(QWidget *parent);

    int Progress() const { return value_.Progress(); }
    void SetProgress(int progress);
    int PercentDone() const { return value_.PercentDone(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TGaugeValue value_;
};

} // namespace zengero
