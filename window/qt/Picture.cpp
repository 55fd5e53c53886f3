#include "window/qt/Picture.h"

#include <QPainter>

namespace zengero {

namespace {

QImage WithTransparentColour(QImage image)
{
    if (image.isNull())
        return image;
    image = image.convertToFormat(QImage::Format_ARGB32);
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
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(rect(), image_);
}

} // namespace zengero
