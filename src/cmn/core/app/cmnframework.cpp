/*
 * Sets up process-wide state once at startup. It stores the shared application descriptor and a
 * default date-input format kept in a function-local static. It also gives the toolkit its
 * organisation and application names, registers the value types and brings in the embedded
 * resources.
 */
#include "cmnframework.h"

#include "cmnappdescriptor.h"
#include "cmndate.h"
#include "cmnhighlight.h"
#include "cmndateprovider.h"

#include <QCoreApplication>

// The resources live in a static library, whose registration the linker would
// drop unless it is named here; the macro cannot stand inside a namespace.
static void InitFrameworkResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(cmnpixmaps);
    Q_INIT_RESOURCE(cmntoolbuttons);
    Q_INIT_RESOURCE(inbuiltsample);
}

namespace {

QString &DefaultDateInputFormat()
{
    static QString format;
    return format;
}

} // namespace

void CmnRegisterValueTypes()
{
    qRegisterMetaType<CCmnDate>("CCmnDate");
    qRegisterMetaType<CCmnHighlight>("CCmnHighlight");
}

const QString &CmnDefaultDateInputFormat()
{
    return DefaultDateInputFormat();
}

QString CmnDateInputFormatForShortDateFormat(const QString &shortDateFormat)
{
    // The first M or D, in either case, decides. "dd.MM.yyyy" meets d first and gives day first;
    // "M/d/yy" meets M first and gives month first. A format with neither letter falls through to
    // day first.
    for (const QChar c : shortDateFormat) {
        const QChar upper = c.toUpper();
        if (upper == QLatin1Char('M'))
            return QStringLiteral("[mm/[dd/]]yyyy");
        if (upper == QLatin1Char('D'))
            break;
    }
    return QStringLiteral("[[dd/]mm/]yyyy");
}

void CmnInitFramework(const CCmnAppDescriptor &descriptor)
{
    CCmnAppDescriptor &app = CmnGetAppDescriptor();
    app = descriptor;
    // Checked after the copy, so a descriptor with its own home page keeps it. Otherwise the home
    // page is the maker's domain, a slash and the compact name.
    if (app.m_HomePage.isEmpty())
        app.SetHomePageUrl(app.m_MakersWebDomain + QLatin1Char('/') + app.m_CompactDisplayName);

    DefaultDateInputFormat() =
        CmnDateInputFormatForShortDateFormat(CmnGetDateProvider().Locale().dateFormat(QLocale::ShortFormat));

    QCoreApplication::setOrganizationName(app.m_MakersCompanyName);
    QCoreApplication::setOrganizationDomain(app.m_MakersWebDomain);
    QCoreApplication::setApplicationName(app.m_ProductDisplayName);
    QCoreApplication::setApplicationVersion(app.m_FullVersion);

    CmnRegisterValueTypes();
    InitFrameworkResources();
}
