#pragma once

#include "cmncsvformat.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <limits>

// The fields, heading and rows that lines of delimited text hold, read in a
// format as an import reads them: titles above the table are no rows, and a
// stray quote takes no rows with it. For lines at hand; a file of any size goes
// through the record reader.
class CCmnCsvParser
{
public:
    explicit CCmnCsvParser(const CCmnCsvFormat &format) : m_Format(format) {}

    // The fields of one line; the empty list for a comment line. An enclosed field
    // that is never closed falls back to plain splitting, its quote kept as text.
    QStringList SplitLine(const QString &line) const;
    // The data rows of the lines, after the header line when there is one; titles
    // above the table and blank lines are no rows. A record whose enclosed field
    // holds a line break spans several lines, joined with LF. Fields past the
    // most asked for are passed over, not kept: a row is still blank or not by
    // all of its fields.
    QList<QStringList> ParseRows(const QStringList &lines,
                                 qsizetype maxFields = std::numeric_limits<qsizetype>::max()) const;
    // The column names (always trimmed), or the empty list without a header.
    QStringList ParseHeader(const QStringList &lines) const;
    // The fields of the table the lines hold: the count whose lines hold the
    // most cells; 0 where no line has two fields.
    qsizetype TableFields(const QStringList &lines) const;

private:
    CCmnCsvFormat m_Format;
};
