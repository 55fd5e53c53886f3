#include "window/qt/Gauge.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <QRegion>

#include <algorithm>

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
    if (value_.SetProgress(progress)) {
        repaint(UncoveredRegion());
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(this, value_.Progress());
            QAccessible::updateAccessibility(&event);
        }
    }
}

// The part of the gauge that no sibling stacked above it covers: a paint of
// a part that one covers would make Qt paint that sibling too, whole, at
// every change.
QRegion TGauge::UncoveredRegion() const
{
    QRegion region = rect();
    if (!parentWidget())
        return region;
    const QObjectList &siblings = parentWidget()->children();
    for (auto above = std::find(siblings.begin(), siblings.end(), this); above != siblings.end(); ++above) {
        const auto *sibling = qobject_cast<const QWidget *>(*above);
        if (sibling && sibling != this && sibling->isVisible() && !sibling->isWindow())
            region -= sibling->geometry().translated(-pos());
    }
    return region;
}

void TGauge::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        texts_.fill(QStaticText());
    QWidget::changeEvent(event);
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = rect();
    const QRect inside = frame.adjusted(1, 1, -1, -1);
    const QRect bar(inside.left(), inside.top(), value_.FilledWidth(inside.width()), inside.height());

    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.fillRect(inside, palette().color(QPalette::Base));
    painter.fillRect(bar, palette().color(QPalette::Highlight));

    QStaticText &text = texts_[static_cast<std::size_t>(value_.PercentDone())];
    if (text.text().isEmpty()) {
        text.setText(QString::fromStdString(value_.PercentText()));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), font());
    }
    const QSizeF size = text.size();
    const QPointF at(inside.left() + (inside.width() - size.width()) / 2,
                     inside.top() + (inside.height() - size.height()) / 2);

    // The figure is drawn twice, clipped to each side of the bar's edge, so
    // that it stays readable where the bar passes under it.
    painter.setFont(font());
    painter.save();
    painter.setClipRect(inside.adjusted(bar.width(), 0, 0, 0));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawStaticText(at, text);
    painter.restore();
    painter.setClipRect(bar);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawStaticText(at, text);
}

} // namespace zengero
