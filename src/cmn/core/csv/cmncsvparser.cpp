#include "cmncsvparser.h"

#include "cmncsvlinecensus.h"
#include "cmncsvrecordreader.h"
#include "cmncsvtableplace.h"
#include "cmntext.h"

#include <algorithm>

QStringList CCmnCsvParser::SplitLine(const QString &line) const
{
    return CCmnCsvRecordReader::FieldsOfLine(m_Format, line);
}

QList<QStringList> CCmnCsvParser::ParseRows(const QStringList &lines, qsizetype maxFields) const
{
    CCmnCsvRecordReader reader(m_Format, lines);
    // The rows as an import reads them: a stray quote takes no rows with it.
    reader.SetTableFields(TableFields(lines));
    CCmnCsvTablePlace place(m_Format);
    QList<QStringList> rows;
    // Views first: only the kept fields become strings, which a heading of
    // thousands of columns whose preview shows a few hundred saves on most cells.
    QList<QStringView> fields;
    while (!reader.AtEnd()) {
        const qsizetype line = reader.LineIndex();
        reader.NextViews(fields);
        // Comment lines give no fields, and blank ones nothing to read.
        if (CCmnCsvTablePlace::IsBlank(fields) || place.Next(line) != CCmnCsvTablePlace::Row)
            continue;
        const qsizetype kept = std::min(fields.size(), maxFields);
        QStringList &row = rows.emplace_back();
        row.reserve(kept);
        for (qsizetype field = 0; field < kept; ++field)
            row.append(fields.at(field).toString());
    }
    return rows;
}

QStringList CCmnCsvParser::ParseHeader(const QStringList &lines) const
{
    if (!m_Format.HeaderFlag())
        return {};
    CCmnCsvRecordReader reader(m_Format, lines);
    CCmnCsvTablePlace place(m_Format);
    while (!reader.AtEnd()) {
        const qsizetype line = reader.LineIndex();
        QStringList names = reader.Next();
        if (CCmnCsvTablePlace::IsBlank(names) || place.Next(line) == CCmnCsvTablePlace::Title)
            continue;
        for (QString &name : names)
            name = name.trimmed();
        return names;
    }
    return {};
}

qsizetype CCmnCsvParser::TableFields(const QStringList &lines) const
{
    CCmnCsvLineCensus census;
    census.TakeText(lines.join(QChar(u'\n')), CmnLineEndingLF, m_Format);
    return census.FieldsOfMostCells();
}
