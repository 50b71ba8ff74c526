#pragma once

#include <QStringList>

// The messages of a text import before its closing summary, which begins with
// what was read ("Read 12 dogs from the file, ...").
inline qsizetype OrvImportSummaryStart(const QStringList &messages)
{
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (messages.at(i).startsWith(QLatin1String("Read "))
            && messages.at(i).contains(QLatin1String(" from the file")))
            return i;
    }
    return messages.size();
}

// The lines of the panel under its heading ("Import of dogs.csv, 12 December
// 2026 21:30"), which says what they belong to.
inline qsizetype OrvImportHeadingLines(const QStringList &messages)
{
    const QString first = messages.value(0);
    return first.startsWith(QLatin1String("Import of ")) || first.startsWith(QLatin1String("Opening of ")) ? 1 : 0;
}

inline QStringList OrvImportNotes(const QStringList &messages)
{
    const qsizetype heading = OrvImportHeadingLines(messages);
    return messages.mid(heading, OrvImportSummaryStart(messages) - heading);
}

inline QStringList OrvImportSummary(const QStringList &messages)
{
    return messages.mid(OrvImportSummaryStart(messages));
}
