#include "bioimportrownumberscheck.h"

#include "bioimportcellwriter.h"
#include "bioimportcheckreading.h"
#include "bioimportcols.h"
#include "bioimportreport.h"
#include "cmnnumbertext.h"

namespace {

// Fewer rows rise in order by chance too often to tell anything.
constexpr qsizetype kRowNumbersCheckFewestRows = 5;

// What the import read a column as, for the notice.
QString RowNumbersRole(int field)
{
    switch (field) {
    case BioImportFieldId:
        return QStringLiteral("the key");
    case BioImportFieldSireId:
    case BioImportFieldSireName:
        return QStringLiteral("the sires");
    case BioImportFieldDamId:
    case BioImportFieldDamName:
        return QStringLiteral("the dams");
    default:
        return QStringLiteral("a field of its own");
    }
}

} // namespace

CBioImportRowNumbersCheck::CBioImportRowNumbersCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer,
                                                     bool parentsLinkRows)
    : m_Cols(cols)
{
    for (qsizetype c = 0; c < cols.m_Cols.size() && c < writer.Columns(); ++c) {
        const CBioImportCellWriter::EKind kind = writer.Kind(c);
        // Keys and parents are weighed by their links; a field of the column's
        // own is not, nor the names, but where R's row names took the first
        // heading, which stood over the names.
        const bool name = cols.m_Cols.at(c).m_Field == BioImportFieldName;
        const bool kept = kind == CBioImportCellWriter::KindText || kind == CBioImportCellWriter::KindNumber;
        const bool anyRole = c == 0 && !kept && cols.m_Cols.at(c).m_Field != BioImportFieldIgnore;
        // Where a parent links a row, a first column read in a role is weighed no
        // further: it is not tallied.
        if (anyRole && parentsLinkRows)
            continue;
        if ((kept && (!name || c == 0)) || anyRole) {
            SColumn column;
            column.m_Column = c;
            column.m_Name = name;
            column.m_AnyRole = anyRole;
            column.m_Field = cols.m_Cols.at(c).m_Field;
            column.m_Headed = !cols.m_Cols.at(c).m_Label.trimmed().isEmpty();
            m_Columns.push_back(column);
        }
    }
}

void CBioImportRowNumbersCheck::TallyRow(int line, const QList<QByteArrayView> &values)
{
    if (m_Columns.empty())
        return;
    // A row this reading parts otherwise says nothing of the import's columns,
    // yet R numbers it all the same.
    if (values.size() != m_Cols.m_Cols.size()) {
        ++m_RowsOtherwise;
        return;
    }
    const qsizetype ordinal = m_RowsAlike + m_RowsOtherwise;
    ++m_RowsAlike;
    for (SColumn &column : m_Columns) {
        if (!column.m_Counts && !column.m_Rises)
            continue;
        bool number = false;
        const qint64 n = values.at(column.m_Column).toLongLong(&number);
        // Row numbers fill every row and count the rows from 0 or 1, one
        // more each row (a row this reading parts otherwise counted too);
        // R's names of the rows it kept rise, with gaps.
        const qint64 offset = n - ordinal;
        const bool first = column.m_Values == 0;
        column.m_Counts = column.m_Counts && number && (first ? offset == 0 || offset == 1 : offset == column.m_Offset);
        column.m_Rises = column.m_Rises && number && (first ? n >= 0 : n > column.m_Last);
        if (!column.m_Counts && !column.m_Rises)
            continue;
        if (column.m_Values++ == 0) {
            column.m_First = n;
            column.m_Offset = offset;
            column.m_FirstLine = line;
        }
        column.m_Last = n;
    }
}

void CBioImportRowNumbersCheck::Check(const CBioImportCheckReading &reading, const std::vector<bool> &named,
                                      bool parentsLinkRows, CBioImportReport &report) const
{
    // Where this reading parts most rows otherwise, it has not read the import's columns.
    if (m_RowsAlike < kRowNumbersCheckFewestRows || m_RowsOtherwise * 2 > m_RowsAlike)
        return;
    // R writes the heading of a table with row names one field short of its rows.
    const bool headingShort = reading.HeadingLine() > 0 && reading.Heading().size() + 1 == reading.Width();
    for (const SColumn &column : m_Columns) {
        if (column.m_Values != m_RowsAlike
            || (size_t(column.m_Column) < named.size() && named[size_t(column.m_Column)]))
            continue;
        const QString first = CmnInt64WithThousands(column.m_First);
        const QString last = CmnInt64WithThousands(column.m_Last);
        const QString line = QString::number(column.m_FirstLine);
        const QString check = QStringLiteral(" Check the column's meaning on the \"Columns\" page of the import");
        if (column.m_Name) {
            if (headingShort && column.m_Column == 0 && (column.m_Counts || column.m_Rises))
                report.Notice(CBioImportReport::NoticeMisreading,
                              QStringLiteral("Possible misreading: the \"%1\" column, read as the names, holds numbers "
                                             "that rise from %2 to %3 in the order of the rows (from line %4), and the "
                                             "heading line has one field fewer than the rows, as R writes a table's "
                                             "row names without a heading: the headings may stand one column off.")
                                      .arg(m_Cols.m_Cols.at(0).m_Label.trimmed(), first, last, line)
                                  + check);
            continue;
        }
        // A key of the file's own rises with the rows as often, but its links prove it.
        const bool pandas = column.m_Counts && column.m_Offset == 0 && !column.m_AnyRole;
        if (column.m_Column == 0 && headingShort && (column.m_Counts || column.m_Rises) && !parentsLinkRows
            && (column.m_Headed || column.m_AnyRole) && !pandas) {
            report.Notice(
                CBioImportReport::NoticeMisreading,
                QStringLiteral("Possible misreading: the \"%1\" column, read as %2, holds numbers that rise "
                               "from %3 to %4 in the order of the rows (from line %5), the heading line has "
                               "one field fewer than the rows, and no parent links a row of the file, as "
                               "where R's row names stand without a heading: the headings may stand one "
                               "column off.")
                        .arg(m_Cols.m_Cols.at(0).m_Label.trimmed(), RowNumbersRole(column.m_Field), first, last, line)
                    + check);
            continue;
        }
        if (column.m_AnyRole)
            continue;
        if (column.m_Counts && !column.m_Headed) {
            report.Notice(CBioImportReport::NoticeMisreading,
                          QStringLiteral("Possible misreading: the \"%1\" column, without a heading, holds the "
                                         "numbers %2 to %3 in the order of the rows (from line %4), as R and pandas "
                                         "write the rows' numbers, but the import kept them in a field as the file's "
                                         "data.")
                                  .arg(BioImportColumnLabel(m_Cols, column.m_Column), first, last, line)
                              + check);
        } else if (column.m_Counts && column.m_Offset == 0) {
            report.Notice(CBioImportReport::NoticeMisreading,
                          QStringLiteral("Possible misreading: the \"%1\" column holds the numbers %2 to %3 in the "
                                         "order of the rows (from line %4), counted from 0 as pandas writes its "
                                         "index, but the import kept them in a field as the file's data.")
                                  .arg(m_Cols.m_Cols.at(column.m_Column).m_Label.trimmed(), first, last, line)
                              + check);
        } else if (column.m_Rises && !column.m_Headed && column.m_Column == 0 && headingShort) {
            report.Notice(CBioImportReport::NoticeMisreading,
                          QStringLiteral("Possible misreading: column 1, without a heading, holds numbers that rise "
                                         "from %1 to %2 in the order of the rows (from line %3), and the heading line "
                                         "has one field fewer than the rows, as R writes the row names of a table "
                                         "it filtered, but the import kept them in a field as the file's data.")
                                  .arg(first, last, line)
                              + check);
        }
    }
}
