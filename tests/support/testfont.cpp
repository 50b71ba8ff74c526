/*
 * Registers the bundled test faces at most once per process, and builds descriptors that name that
 * family.
 */
#include "testfont.h"

#include <QFontDatabase>

namespace {

const char kTestFontFamily[] = "Orvanta Test Sans";

} // namespace

QString OrvAddTestFont()
{
    // A static library's resources are linked only when named.
    Q_INIT_RESOURCE(testfonts);
    const QString family = QString::fromLatin1(kTestFontFamily);
    // An earlier call already registered the family, so the faces are not added again.
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const char *file : {":/orvtest/fonts/orvantatestsans.ttf", ":/orvtest/fonts/orvantatestsans-bold.ttf"}) {
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            return QString();
    }
    // Both faces loaded, but the family is still unknown: the result is empty.
    return QFontDatabase::hasFamily(family) ? family : QString();
}

QString OrvTestFontFace(int pointSize)
{
    return QString::fromLatin1(kTestFontFamily) + QLatin1Char(';')
           + (pointSize > 0 ? QString::number(pointSize) : QString()) + QLatin1Char(';');
}
