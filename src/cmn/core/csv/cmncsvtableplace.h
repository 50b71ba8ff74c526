#pragma once

#include "cmntext.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <utility>

class CCmnCsvFormat;

// Where a record of delimited text stands: on a title line before the table, on
// the table's heading line, or among its rows. Every reader of a file asks it
// for each record that is not blank, in file order, so that all of them find
// the heading on the same line; and which of the rows' fields a heading one
// field short of them heads, alike for all of them.
class CCmnCsvTablePlace
{
public:
    enum EPlace { Title, Heading, Row };

    explicit CCmnCsvTablePlace(const CCmnCsvFormat &format);

    // The place of the next record that is not blank, by the line it begins on
    // (from 0).
    EPlace Next(qsizetype lineIndex);

    // A record with nothing in it: no fields, or fields of only blanks and NUL
    // characters (a file of NUL bytes reads as one such record). No step reads it.
    static bool IsBlank(const QList<QStringView> &fields);
    static bool IsBlank(const QStringList &fields);
    // Inline where the field begins with printable ASCII, as nearly every
    // filled one does: a call per field is dearer than that test.
    static bool IsBlankField(QStringView field)
    {
        return field.isEmpty() || (!CmnIsAsciiGraphic(field.front().unicode()) && IsBlankFieldSlow(field));
    }

    // The field of the rows that a heading line's first field heads, 0 or 1,
    // where the heading is one field short of rows of one count: R writes no
    // heading over its row names, and some writers end every row with a
    // separator that the heading lacks, leaving the rows a blank last field.
    // Neither the heading's count nor the rows' blank last field tells alone:
    // each offset is held to how its headings fit the columns, first blank
    // headings over values (but a blank first heading over row names, as
    // pandas writes it) and a column of values left unheaded at the end, then
    // rows' numbers in their first column under a heading that does not name
    // them (`rowNumbers`: R's row names), then named headings over blank
    // columns. Where both fit as well, a blank first heading heads row names
    // already, and else the rows end with a separator where their last column
    // is blank. `columnBlank(c)` says whether the rows' column c is blank
    // throughout. 0 for a heading of any other count.
    template <class TColumnBlank>
    static qsizetype HeadingOffset(const QStringList &heading, qsizetype rowFields, TColumnBlank &&columnBlank,
                                   bool rowNumbers = false)
    {
        if (heading.isEmpty() || heading.size() + 1 != rowFields)
            return 0;
        const auto blankHeading = [&heading](qsizetype i) { return IsBlankField(CmnTrimmedView(heading.at(i))); };
        std::pair<qsizetype, qsizetype> misfits[2] = {{columnBlank(rowFields - 1) ? 0 : 1, 0}, {0, 0}};
        for (qsizetype offset = 0; offset < 2; ++offset) {
            for (qsizetype i = 0; i < heading.size(); ++i) {
                const bool blank = columnBlank(i + offset);
                misfits[offset].first += blankHeading(i) && !blank && (i > 0 || offset > 0) ? 1 : 0;
                misfits[offset].second += !blankHeading(i) && blank ? 1 : 0;
            }
        }
        if (misfits[0].first != misfits[1].first)
            return misfits[0].first < misfits[1].first ? 0 : 1;
        if (rowNumbers)
            return 1;
        if (misfits[0].second != misfits[1].second)
            return misfits[0].second < misfits[1].second ? 0 : 1;
        return blankHeading(0) || columnBlank(rowFields - 1) ? 0 : 1;
    }
    // By column of the rows that have `fields` fields, whether each such row
    // holds a blank there; none is where no row has that count. `fieldsOf`
    // gives a row's fields.
    template <class TRows, class TFieldsOf>
    static QList<bool> BlankColumns(const TRows &rows, qsizetype fields, TFieldsOf &&fieldsOf)
    {
        QList<bool> blank(fields, true);
        bool any = false;
        for (const auto &row : rows) {
            const auto &cells = fieldsOf(row);
            if (cells.size() != fields)
                continue;
            any = true;
            for (qsizetype c = 0; c < fields; ++c)
                blank[c] = blank[c] && IsBlankField(CmnTrimmedView(cells.at(c)));
        }
        return any ? blank : QList<bool>(fields, false);
    }

private:
    static bool IsBlankFieldSlow(QStringView field);

    qsizetype m_TableLine;
    bool m_Header;
    bool m_InTable = false;
    qsizetype m_HeadingLine = 0;
};
