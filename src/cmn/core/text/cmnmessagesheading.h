#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The heading of the lines that one operation on a file left in the messages
// panel: what was done, to which file (its name alone) and when, in the locale's
// words: "Import of pedCows-win.csv, 12 December 2026 21:30". A panel that keeps
// the lines of several operations tells them apart by it.
QString CmnMessagesHeading(const QString &operation, const QString &path, const QDateTime &when,
                           const QLocale &locale);

// The same for now, on the date of the date provider in force and in its locale.
QString CmnMessagesHeadingNow(const QString &operation, const QString &path);
