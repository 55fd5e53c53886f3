/*
 * Builds the font that controls use. The family named by kWindowFont is looked up once and cached.
 * If it is missing, a copy is loaded from Wine's font folder; failing that, the system's general
 * font is used. The pixel size also comes from kWindowFont.
 */
#include "window/qt/WindowFont.h"

#include "window/FormDescription.h"

#include <QFontDatabase>
#include <QStringList>

namespace zengero {

namespace {

QString TahomaFamily()
{
    const QString tahoma = QString::fromLatin1(kWindowFont.Family.data(), kWindowFont.Family.size());
    if (QFontDatabase::hasFamily(tahoma))
        return tahoma;
    // fontconfig does not look into Wine's font folder.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (id >= 0) {
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return families.front();
    }
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

} // namespace

QFont WindowFont()
{
    // A function-local static, so the lookup and any font file it adds run only on the first call.
    static const QString family = TahomaFamily();
    QFont font(family);
    font.setPixelSize(kWindowFont.PixelHeight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace zengero
