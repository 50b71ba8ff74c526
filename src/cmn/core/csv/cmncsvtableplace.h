#pragma once

#include "cmntext.h"

#include <QList>
#include <QStringList>
#include <QStringView>

class CCmnCsvFormat;

// Where a record of delimited text stands: on a title line before the table, on
// the table's heading line, or among its rows. Every reader of a file asks it
// for each record that is not blank, in file order, so that all of them find
// the heading on the same line.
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

private:
    static bool IsBlankFieldSlow(QStringView field);

    qsizetype m_TableLine;
    bool m_Header;
    bool m_InTable = false;
    qsizetype m_HeadingLine = 0;
};
