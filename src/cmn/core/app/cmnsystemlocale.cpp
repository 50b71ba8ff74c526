/*
 * Caches the system locale and picks spellings by its territory alone.
 */
#include "cmnsystemlocale.h"

const QLocale &CmnSystemLocale()
{
    // A function-local static, so the platform is asked once, on the first call.
    static const QLocale locale = QLocale::system();
    return locale;
}

QString CmnLocaleSpelling(const QString &northAmerican, const QString &british, const QLocale &locale)
{
    // The language is not consulted: French in Canada gives the North-American word, English in
    // Britain the British one.
    switch (locale.territory()) {
    case QLocale::Canada:
    case QLocale::UnitedStates:
    case QLocale::UnitedStatesMinorOutlyingIslands:
        return northAmerican;
    default:
        return british;
    }
}

QString CmnColourWord(const QLocale &locale)
{
    return CmnLocaleSpelling(QStringLiteral("Color"), QStringLiteral("Colour"), locale);
}

QString CmnCentreWord(const QLocale &locale)
{
    return CmnLocaleSpelling(QStringLiteral("Center"), QStringLiteral("Centre"), locale);
}
