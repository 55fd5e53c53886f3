/*
 * Loads the image once when the widget is made and keys out every pixel that has the colour of its
 * bottom-left pixel. It then paints the result stretched over the widget's whole rect. The first
 * picture made installs, once for the process, an accessibility factory that presents the widget
 * as a graphic with no text and no relations. The widget takes no focus and lets mouse events pass
 * to what lies beneath it.
 */
#include "window/qt/Picture.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace zengero {

namespace {

// The picture is decoration: a graphic without a name or a label, where Qt
// would name it after the frame that holds it.
class TAccessiblePicture final : public QAccessibleWidget {
public:
    explicit TAccessiblePicture(TPicture *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QString text(QAccessible::Text) const override { return {}; }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
};

QAccessibleInterface *AccessiblePicture(const QString &className, QObject *object)
{
    if (className == QLatin1String("zengero::TPicture"))
        return new TAccessiblePicture(static_cast<TPicture *>(object));
    return nullptr;
}

QImage WithTransparentColour(QImage image)
{
    if (image.isNull())
        return image;
    // Converting to ARGB32 first gives pixel() and the scan-line words one 32-bit layout, so the
    // comparison below matches exactly.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // For example, a 10×4 image takes the colour of pixel (0, 3). Every pixel equal to it, alpha
    // included, becomes fully transparent.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return image;
}

} // namespace

TPicture::TPicture(const QString &imagePath, QWidget *parent)
    : QWidget(parent), image_(WithTransparentColour(QImage(imagePath)))
{
    // The function-local static runs the install only on the first construction.
    static const bool accessible = (QAccessible::installFactory(AccessiblePicture), true);
    (void)accessible;
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

} // namespace zengero
