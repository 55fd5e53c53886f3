#pragma once

#include "window/GaugeRules.h"

#include <QImage>
#include <QRegion>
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
    void resizeEvent(QResizeEvent *event) override;

private:
    // A percentage's figure, drawn once on either side's background: a
    // search shows them all, and copying pixels costs a paint far less
    // than drawing glyphs.
    struct TFigure {
        QRect Box;  // where the images go
        QPointF At; // where the text starts
        QImage Plain, OnBar;
    };

    QRect Inside() const;
    const QRegion &UncoveredRegion();
    const QRect &FigureBox(const QRect &inside);
    TFigure &Figure(const QRect &inside, QImage::Format format);
    QImage DrawnFigure(const QRect &box, const QString &text, QPointF at, QPalette::ColorRole background,
                       QPalette::ColorRole colour, QImage::Format format) const;

    TGaugeValue value_;
    TGaugeNews news_; // what a screen reader hears of
    std::array<TFigure, TGaugeValue::MaxValue + 1> figures_;
    QRegion uncovered_;
    QRect uncoveredFor_;      // the geometry uncovered_ was found for
    QSize uncoveredInParent_; // and the parent's size
};

} // namespace zengero
