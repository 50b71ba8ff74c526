#pragma once

#include "cmncsvformat.h"

#include <QList>
#include <QStringList>

// The census's own heading line, decided apart from the format deduction's
// rules so that the two can be compared: the table's first line is its heading
// where every cell of it names a column (none empty but a row names' first or
// one over an empty column, none a number or a date), none is a value of its
// column in the rows below, and one at least stands over a column of numbers or
// dates. A table whose first line
// fails that begins with a row, or with a heading the census cannot tell; it
// then says nothing.
class CCmnCsvHeadingLine
{
public:
    CCmnCsvHeadingLine(const CCmnCsvFormat &format, qsizetype tableFields);

    // firstLines: the file's first physical lines; tableLines: the lines (from
    // 1) that are one-line records of the table's count of fields, or one
    // fewer, in order. The heading's line, from 1; 0 for none.
    qint64 Find(const QStringList &firstLines, const QList<qint64> &tableLines) const;

private:
    bool IsHeading(const QStringList &cells, const QList<QStringList> &rowsBelow) const;

    CCmnCsvFormat m_Format;
    qsizetype m_TableFields;
};
