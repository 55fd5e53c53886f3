// Draws the window's picture (books.bmp, 300 × 300, 24 bits per pixel) and
// the application icon (mainicon.png and mainicon.ico, 32 × 32 with alpha,
// and mainicon-256.png, 256 × 256, for the desktop's icon theme): a stack of three books, red on top, then green, then
// brown, in a warm orange wash.
//
// Usage: zengero_render_assets OUTPUT_FOLDER

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

struct TBook {
    QRectF body;
    QColor cover;
};

void DrawBook(QPainter &painter, const TBook &book)
{
    const QRectF body = book.body;
    const qreal pages = body.width() * 0.16;
    const qreal radius = body.height() * 0.18;

    // Page edges at the right end, between the two boards.
    const QRectF pageBlock(body.right() - pages - radius, body.top() + body.height() * 0.12, pages + radius,
                           body.height() * 0.76);
    painter.setPen(QPen(QColor(150, 120, 80), body.height() * 0.03));
    painter.setBrush(QColor(250, 238, 205));
    painter.drawRoundedRect(pageBlock, radius * 0.4, radius * 0.4);
    painter.setPen(QPen(QColor(205, 180, 140), body.height() * 0.02));
    for (int i = 1; i <= 4; ++i) {
        const qreal y = pageBlock.top() + pageBlock.height() * i / 5.0;
        painter.drawLine(QPointF(pageBlock.left() + radius, y), QPointF(pageBlock.right() - 2, y));
    }

    // The cover and its spine, lit from above.
    const QRectF cover(body.left(), body.top(), body.width() - pages, body.height());
    QLinearGradient shade(cover.topLeft(), cover.bottomLeft());
    shade.setColorAt(0.0, book.cover.lighter(135));
    shade.setColorAt(0.45, book.cover);
    shade.setColorAt(1.0, book.cover.darker(140));
    painter.setPen(QPen(book.cover.darker(200), body.height() * 0.04));
    painter.setBrush(shade);
    painter.drawRoundedRect(cover, radius, radius);

    // Gold bands on the spine.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 190, 70));
    const qreal band = cover.width() * 0.035;
    for (const qreal at : {0.18, 0.26, 0.74, 0.82})
        painter.drawRect(
            QRectF(cover.left() + cover.width() * at, cover.top() + body.height() * 0.08, band, body.height() * 0.84));
    // A label between the bands.
    painter.setBrush(book.cover.lighter(160));
    painter.drawRoundedRect(QRectF(cover.left() + cover.width() * 0.38, cover.top() + body.height() * 0.3,
                                   cover.width() * 0.26, body.height() * 0.4),
                            radius * 0.3, radius * 0.3);
}

// Draws the motif into a square of the given side.
void DrawMotif(QPainter &painter, qreal side, bool ground)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 300.0, side / 300.0);
    if (ground)
        painter.fillRect(QRectF(0, 0, 300, 300), Qt::white);

    // The warm wash behind the stack.
    QRadialGradient wash(QPointF(150, 150), 135);
    wash.setColorAt(0.0, QColor(255, 176, 74));
    wash.setColorAt(0.7, QColor(255, 204, 128));
    wash.setColorAt(1.0, QColor(255, 226, 178));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawEllipse(QPointF(150, 150), 135, 135);

    // A soft shadow under the stack.
    painter.setBrush(QColor(150, 80, 20, 90));
    painter.drawEllipse(QRectF(40, 236, 220, 26));

    const TBook books[] = {
        {QRectF(34, 186, 232, 60), QColor(128, 78, 40)}, // brown, at the bottom
        {QRectF(50, 130, 214, 58), QColor(46, 140, 62)}, // green
        {QRectF(40, 76, 220, 56), QColor(200, 36, 36)},  // red, on top
    };
    for (const TBook &book : books)
        DrawBook(painter, book);
}

QImage Icon(int side)
{
    QImage icon(side, side, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    DrawMotif(painter, side, false);
    return icon;
}

bool Save(const QImage &image, const QString &path, const char *format)
{
    if (image.save(path, format))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    QImage picture(300, 300, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        DrawMotif(painter, 300, true);
    }
    const QImage icon = Icon(32);

    const bool saved = Save(picture.convertToFormat(QImage::Format_RGB888), folder + "/books.bmp", "BMP")
                       && Save(icon, folder + "/mainicon.png", "PNG") && Save(icon, folder + "/mainicon.ico", "ICO")
                       && Save(Icon(256), folder + "/mainicon-256.png", "PNG");
    return saved ? 0 : 1;
}
