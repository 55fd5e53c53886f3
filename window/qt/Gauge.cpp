#include "window/qt/Gauge.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QStaticText>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace zengero {

namespace {

// What a screen reader learns of the gauge: a progress bar and its value.
class TAccessibleGauge final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleGauge(TGauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(Gauge()->PercentDone()) + QLatin1Char('%');
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Gauge()->Progress(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return TGauge::MaxValue; }
    QVariant minimumValue() const override { return TGauge::MinValue; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TGauge *Gauge() const { return static_cast<const TGauge *>(widget()); }
};

QAccessibleInterface *AccessibleGauge(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TGauge"))
        return new TAccessibleGauge(static_cast<TGauge *>(object));
    return nullptr;
}

} // namespace

TGauge::TGauge(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(AccessibleGauge), true);
    (void)accessible;
    setFocusPolicy(Qt::NoFocus);
    // The gauge covers its rectangle with its own pixels: nothing behind it
    // is painted again when it changes, during a search a hundred times.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGauge::SetProgress(int progress)
{
    const QRect inside = Inside();
    const int before = value_.Progress();
    const int edgeBefore = inside.left() + value_.FilledWidth(inside.width());
    const QRect figureBefore = figures_[static_cast<std::size_t>(value_.PercentDone())].Box;
    if (!value_.SetProgress(progress))
        return;
    // Only what a change can alter is painted again: the figures before and
    // after, and the columns the bar's edge passed. The rest of the gauge
    // holds the same pixels already. Where the figure before is not known
    // (the gauge was resized, or its font changed), the whole gauge.
    const int edgeAfter = inside.left() + value_.FilledWidth(inside.width());
    QRect changed = FigureBox(inside) | figureBefore;
    if (edgeAfter != edgeBefore)
        changed |=
            QRect(std::min(edgeBefore, edgeAfter), inside.top(), std::abs(edgeAfter - edgeBefore), inside.height());
    if (figureBefore.isNull())
        changed = rect();
    const QRegion &uncovered = UncoveredRegion();
    if (uncovered.rectCount() == 1)
        repaint(changed & uncovered.boundingRect());
    else
        repaint(uncovered & changed);
    const int shown = value_.Progress();
    if (news_.Tell(before, shown, TGaugeNews::TClock::now()) && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, shown);
        QAccessible::updateAccessibility(&event);
    }
}

// The part of the gauge that no sibling stacked above it covers: a paint of
// a part that one covers would make Qt paint that sibling too, whole, at
// every change. Found again when the gauge or its parent changes size or
// place, which is when the form is laid out anew.
const QRegion &TGauge::UncoveredRegion()
{
    const QSize parentSize = parentWidget() ? parentWidget()->size() : QSize();
    if (uncoveredFor_ == geometry() && uncoveredInParent_ == parentSize && !uncovered_.isEmpty())
        return uncovered_;
    uncoveredFor_ = geometry();
    uncoveredInParent_ = parentSize;
    uncovered_ = rect();
    if (!parentWidget())
        return uncovered_;
    const QObjectList &siblings = parentWidget()->children();
    for (auto above = std::find(siblings.begin(), siblings.end(), this); above != siblings.end(); ++above) {
        const auto *sibling = qobject_cast<const QWidget *>(*above);
        if (sibling && sibling != this && sibling->isVisible() && !sibling->isWindow())
            uncovered_ -= sibling->geometry().translated(-pos());
    }
    return uncovered_;
}

void TGauge::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        figures_.fill(TFigure());
    QWidget::changeEvent(event);
}

void TGauge::resizeEvent(QResizeEvent *event)
{
    figures_.fill(TFigure());
    QWidget::resizeEvent(event);
}

// Where the figure of the percentage shown goes: centred in `inside`.
const QRect &TGauge::FigureBox(const QRect &inside)
{
    TFigure &figure = figures_[static_cast<std::size_t>(value_.PercentDone())];
    if (!figure.Box.isNull())
        return figure.Box;
    QStaticText layout(QString::fromStdString(value_.PercentText()));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), font());
    const QSizeF size = layout.size();
    figure.At = QPointF(inside.left() + (inside.width() - size.width()) / 2,
                        inside.top() + (inside.height() - size.height()) / 2);
    // A glyph may reach a little beyond the text's box.
    figure.Box = QRectF(figure.At, size).toAlignedRect().adjusted(-2, -2, 2, 2) & inside;
    return figure.Box;
}

// The figure in images of the format the gauge is painted in, so that they
// hold the very pixels the glyphs would have given there.
TGauge::TFigure &TGauge::Figure(const QRect &inside, QImage::Format format)
{
    TFigure &figure = figures_[static_cast<std::size_t>(value_.PercentDone())];
    FigureBox(inside);
    if (!figure.Plain.isNull() && figure.Plain.format() == format
        && figure.Plain.devicePixelRatio() == devicePixelRatioF())
        return figure;
    const QString text = QString::fromStdString(value_.PercentText());
    figure.Plain = DrawnFigure(figure.Box, text, figure.At, QPalette::Base, QPalette::Text, format);
    figure.OnBar = DrawnFigure(figure.Box, text, figure.At, QPalette::Highlight, QPalette::HighlightedText, format);
    return figure;
}

QImage TGauge::DrawnFigure(const QRect &box, const QString &text, QPointF at, QPalette::ColorRole background,
                           QPalette::ColorRole colour, QImage::Format format) const
{
    const qreal ratio = devicePixelRatioF();
    QImage image((QSizeF(box.size()) * ratio).toSize(), format);
    image.setDevicePixelRatio(ratio);
    image.fill(palette().color(background));
    QPainter painter(&image);
    painter.setFont(font());
    painter.setPen(palette().color(colour));
    QStaticText layout(text);
    layout.setTextFormat(Qt::PlainText);
    painter.drawStaticText(at - box.topLeft(), layout);
    return image;
}

QRect TGauge::Inside() const
{
    return rect().adjusted(1, 1, -1, -1);
}

void TGauge::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const QRect inside = Inside();
    const QRect bar(inside.left(), inside.top(), value_.FilledWidth(inside.width()), inside.height());
    const QRect rest = inside.adjusted(bar.width(), 0, 0, 0);

    // The images of the format painted on; where that is no image, one
    // that any device takes.
    const QPaintDevice *device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = device && device->devType() == QInternal::Image
                                      ? static_cast<const QImage *>(device)->format()
                                      : QImage::Format_ARGB32_Premultiplied;
    const TFigure &figure = Figure(inside, format);

    // Filled rectangles only, and only those the paint reaches and the
    // figure's opaque images do not cover: an outline drawn with a pen
    // costs the raster engine many times more than the whole fill.
    if (!inside.contains(dirty))
        painter.fillRect(rect(), palette().color(QPalette::Dark));
    for (const auto &[part, role] : {std::pair(rest, QPalette::Base), std::pair(bar, QPalette::Highlight)}) {
        const QRect reached = part & dirty;
        if (!reached.isEmpty() && !figure.Box.contains(reached))
            painter.fillRect(reached, palette().color(role));
    }

    // On each side of the bar's edge the figure in that side's colours, so
    // that it stays readable where the bar passes under it.
    if (!figure.Box.intersects(dirty))
        return;
    if (rest.contains(figure.Box) || bar.contains(figure.Box)) {
        painter.drawImage(figure.Box.topLeft(), rest.contains(figure.Box) ? figure.Plain : figure.OnBar);
        return;
    }
    if (rest.intersects(figure.Box)) {
        painter.setClipRect(rest);
        painter.drawImage(figure.Box.topLeft(), figure.Plain);
    }
    if (bar.intersects(figure.Box)) {
        painter.setClipRect(bar);
        painter.drawImage(figure.Box.topLeft(), figure.OnBar);
    }
}

} // namespace zengero
