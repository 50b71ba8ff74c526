#pragma once

#include <QByteArrayView>
#include <QList>

#include <vector>

class CBioImportCellWriter;
class CBioImportCols;
class CBioImportReport;

// A column without a heading that the import kept in a field of its own,
// though its values only count the rows from 0 or 1, as R and pandas write
// their row numbers: a column the reading should have left out, read as the
// file's data. Numbers that rise with gaps may be R's row names of a table it
// filtered, or the file's own figures: the heading line tells them apart,
// which this rule does not weigh.
class CBioImportRowNumbersCheck
{
public:
    CBioImportRowNumbersCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer);

    // A row of an animal, as the check's own reading parts it, in the file's order.
    void TallyRow(int line, const QList<QByteArrayView> &cells);
    // named: by column, whether the check named it already.
    void Check(const std::vector<bool> &named, CBioImportReport &report) const;

private:
    struct SColumn
    {
        qsizetype m_Column = 0;
        bool m_Counts = true;
        qsizetype m_Values = 0;
        qint64 m_First = 0;
        qint64 m_Offset = 0;
        qint64 m_Last = 0;
        int m_FirstLine = 0;
    };

    const CBioImportCols &m_Cols;
    std::vector<SColumn> m_Columns;
    qsizetype m_RowsAlike = 0;
    qsizetype m_RowsOtherwise = 0;
};
