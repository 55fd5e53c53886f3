#include "window/qt/Gauge.h"

#include <QPainter>


namespace zengero {

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TGauge::SetProgress(int progress)
{
    if (value_.SetProgress(progress))
        repaint();
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    const QRect bar(inside.left(), inside.top(), value_.FilledWidth(inside.width()), inside.height());
    const QString text = QString::fromStdString(value_.PercentText());

    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.fillRect(inside, palette().color(QPalette::Base));
    painter.fillRect(bar, palette().color(QPalette::Highlight));

    // The figure is drawn twice, clipped to each side of the bar's edge, so
    // that it stays readable where the bar passes under it.
    painter.setFont(font());
    painter.save();
    painter.setClipRect(inside.adjusted(bar.width(), 0, 0, 0));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(inside, Qt::AlignCenter, text);
    painter.restore();
    painter.setClipRect(bar);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(inside, Qt::AlignCenter, text);
}

} // namespace zengero
