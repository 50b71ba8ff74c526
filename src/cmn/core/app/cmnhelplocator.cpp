#include "cmnhelplocator.h"

#include "cmndesktopopener.h"
#include "cmnhelppages.h"

#include <QCoreApplication>
#include <QDir>
#include <QUrl>

namespace {

// The page's URL with the fragment the page name carried, once the page is written.
QString WrittenPageUrl(const QString &page, const QString &title, QString *error)
{
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString name = hash < 0 ? page : page.left(hash);
    QString path;
    *error = CmnWriteHelpPage(name, title, &path);
    if (!error->isEmpty())
        return QString();
    QUrl url = QUrl::fromLocalFile(path);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return url.toString();
}

} // namespace

QString CmnHelpFolder()
{
    return CmnGeneratedHelpFolder();
}

bool CmnHelpPageExists(const QString &page)
{
    if (page.isEmpty())
        return false;
    const QString name = page.section(QLatin1Char('#'), 0, 0);
    const QStringList pages = CmnHelpPageNames();
    return pages.contains(name) || (name == CmnHelpIndexPageName() && !pages.isEmpty());
}

QString CmnHelpPageUrl(const QString &page)
{
    if (page.isEmpty())
        return QString();
    QString error;
    return WrittenPageUrl(page, QString(), &error);
}

QString CmnShowHelpPage(const QString &title, const QString &page, const TCmnHelpPageViewer &viewer)
{
    if (page.isEmpty())
        return QString();
    QString error;
    const QUrl url(WrittenPageUrl(page, title, &error));
    if (!error.isEmpty())
        return error;
    return CmnOpenHelpPageUrl(url, viewer);
}

QString CmnOpenHelpPageUrl(const QUrl &url, const TCmnHelpPageViewer &viewer)
{
    // The desktop first: a breeder with a browser reads the help where other pages
    // are read, and keeps it open beside the program. The program's own viewer
    // serves where no program takes the page or none answers.
    const ECmnUrlOpenAnswer answer = CmnOpenUrl(url);
    if (answer == ECmnUrlOpenAnswer::Opened || (viewer && viewer(url)))
        return QString();
    return CmnWhereItIs(url, answer, QStringLiteral("the help page"), QStringLiteral("a web browser"));
}

bool CmnUserGuideExists()
{
    // Written only when opened: the main window asks at every start, and the help
    // texts may not all be there yet.
    return !CmnHelpPageNames().isEmpty();
}

QString CmnShowUserGuide()
{
    QString path;
    const QString error = CmnWriteUserGuide(&path);
    if (!error.isEmpty())
        return error;
    return CmnOpenUrlOrSayWhere(QUrl::fromLocalFile(path), QStringLiteral("the user guide"),
                                QStringLiteral("a PDF viewer"));
}
