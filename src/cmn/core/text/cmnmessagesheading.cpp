#include "cmnmessagesheading.h"

#include "cmndateprovider.h"

#include <QFileInfo>

QString CmnMessagesHeading(const QString &operation, const QString &path, const QDateTime &when,
                           const QLocale &locale)
{
    // The name alone: the folder makes the line long and says little the user
    // does not know.
    const QString name = QFileInfo(path).fileName();
    return QStringLiteral("%1 of %2, %3 %4")
        .arg(operation, name.isEmpty() ? path : name,
             locale.toString(when.date(), QStringLiteral("d MMMM yyyy")),
             locale.toString(when.time(), QStringLiteral("HH:mm")));
}

QString CmnMessagesHeadingNow(const QString &operation, const QString &path)
{
    const CCmnDateProvider &provider = CmnGetDateProvider();
    return CmnMessagesHeading(operation, path, QDateTime(provider.Today(), QTime::currentTime()), provider.Locale());
}
