#pragma once

#include <QStringList>

// The messages of a text import before its closing summary, which begins with
// what was read ("Read 12 dogs from the file, ...").
inline qsizetype OrvImportSummaryStart(const QStringList &messages)
{
    for (qsizetype i = messages.size() - 1; i >= 0; --i) {
        if (messages.at(i).startsWith(QLatin1String("Read ")) && messages.at(i).contains(QLatin1String(" from the file")))
            return i;
    }
    return messages.size();
}

inline QStringList OrvImportNotes(const QStringList &messages)
{
    return messages.mid(0, OrvImportSummaryStart(messages));
}

inline QStringList OrvImportSummary(const QStringList &messages)
{
    return messages.mid(OrvImportSummaryStart(messages));
}
