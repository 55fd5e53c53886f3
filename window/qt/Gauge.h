#pragma once

#include "window/GaugeRules.h"

#include <QStaticText>
#include <QWidget>

#include <array>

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
    void changeEvent(QEvent *event) override;

private:
    QRegion UncoveredRegion() const;

    TGaugeValue value_;
    // Each percentage's text, laid out when first shown: a search shows
    // them all, and laying text out is most of a paint's cost.
    std::array<QStaticText, TGaugeValue::MaxValue + 1> texts_;
};

} // namespace zengero
