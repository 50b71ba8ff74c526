#pragma once

#include "cmncsvformat.h"

#include <QList>
#include <QStringList>

// The census's own heading line, decided apart from the format deduction's
// rules so that the two can be compared: the table's first line is its heading
// where every cell of it names a column (none empty but a row names' first or
// one over an empty column, none a number or a date), none is a value of any
// column in the rows below (the heading again among them aside), and one at
// least stands over a column of numbers or dates. A first line that fails that is a row where its cells over the
// columns of numbers or dates are numbers or dates too, none a word; where no
// column is of numbers or dates (a table of words alone), the census cannot
// tell a heading from a row and says nothing. A group row above the heading
// (words spanning several of its columns, as pandas' MultiIndex and merged
// cells write them) is no heading: the line below it is.
class CCmnCsvHeadingLine
{
public:
    // What the census makes of the table's first line: its heading, a row, or,
    // with both lines 0, neither it can tell.
    struct SFinding
    {
        qint64 m_HeadingLine = 0; // from 1; 0 for none
        qint64 m_RowLine = 0;     // from 1; 0 for none
        // The first of the row's values over a column of numbers or dates, and
        // that column, from 1: what shows it a row.
        QString m_RowValue;
        qsizetype m_RowColumn = 0;
    };

    // The most group rows a heading is looked for below.
    static constexpr qsizetype kMostGroupRows = 4;

    CCmnCsvHeadingLine(const CCmnCsvFormat &format, qsizetype tableFields);

    // firstLines: the file's first physical lines; tableLines: the lines (from
    // 1) that are one-line records of the table's count of fields, or one
    // fewer, in order.
    SFinding Find(const QStringList &firstLines, const QList<qint64> &tableLines) const;

    // Whether `upper`, a line above the heading `lower`, is a group row
    // over it: no number or date, each word over a run of the heading's
    // columns, with blanks after it (merged cells) or written again over each
    // (pandas' MultiIndex), one run at least of two columns or more, and fewer
    // words than the heading has. Whether `lower` heads the rows is the
    // caller's to prove.
    static bool GroupsColumns(const QStringList &upper, const QStringList &lower);
    // The first of the line's cells that is a value of any column in the rows
    // below (a name a parent's cell names), from 0; -1 for none. A heading's
    // words are no values of its table, a row's may be.
    static qsizetype ValueBelow(const QStringList &cells, const QList<QStringList> &rowsBelow);
    // The rows below but those that repeat the line, every value of theirs
    // one of its cells in any letter case or order: the heading again.
    static QList<QStringList> RowsNotRepeating(const QStringList &cells, const QList<QStringList> &rowsBelow);

    // Whether a heading's word stands over a column of registry numbers or
    // tags ("NO-1234/56"), which are no figures: a word without a digit over
    // `values` cells below, `coded` of them holding a digit.
    static bool WordOverCodes(QStringView cell, qsizetype values, qsizetype coded);

    // What the rows below make of the line's cells: a heading, a row, or neither.
    SFinding Judge(qint64 line, const QStringList &cells, const QList<QStringList> &rowsBelow) const;

private:

    CCmnCsvFormat m_Format;
    qsizetype m_TableFields;
};
