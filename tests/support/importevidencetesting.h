#pragma once

#include "bioimportcols.h"
#include "bioimportevidence.h"
#include "cmncsvformat.h"
#include "cmntextencoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QChar>
#include <QtDebug>

// The evidence of a whole file of delimited text as the import gathers it: UTF-8,
// a header line (on the table's line given, from 1), the separator given, the
// column set's default sex words.
inline CBioImportEvidence OrvGatheredEvidence(QByteArray bytes, QChar separator = QLatin1Char(','),
                                              qsizetype tableLine = 1)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    CCmnCsvFormat format;
    format.SetCommaSeparated(true);
    format.SetSeparator(separator);
    format.SetHeaderFlag(true);
    format.SetTableLine(tableLine);
    format.SetTrimFlag(true);
    CBioImportCols defaults;
    defaults.SetDefaults();
    CBioImportEvidence evidence;
    const CCmnOutcome gathered =
        evidence.Gather(&file, CCmnTextEncoding(QStringLiteral("UTF-8"), QStringLiteral("LF"), 0), format,
                        defaults.m_MaleWords, defaults.m_FemaleWords);
    if (!gathered.IsDone())
        qWarning("%s", qPrintable(gathered.Message()));
    return evidence;
}
