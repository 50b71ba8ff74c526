#pragma once

#include <QByteArrayView>
#include <QList>

#include <vector>

class CBioImportCellWriter;
class CBioImportCheckReading;
class CBioImportCols;
class CBioImportReport;

// A column that the import kept in a field of its own, though its values
// number the rows as R and pandas write them: a column the reading should
// have left out, read as the file's data. Without a heading, numbers that
// count the rows from 0 or 1; under one, numbers that count them from 0, as
// a breeder's own running numbers do not; and in the first column, numbers
// that rise with gaps under a heading line one field short of the rows, as R
// writes the row names of a table it filtered. Numbers that rise with gaps
// under a heading line of every field are the file's own figures.
class CBioImportRowNumbersCheck
{
public:
    CBioImportRowNumbersCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer);

    // A row of an animal, as the check's own reading parts it, in the file's order.
    void TallyRow(int line, const QList<QByteArrayView> &cells);
    // named: by column, whether the check named it already.
    void Check(const CBioImportCheckReading &reading, const std::vector<bool> &named, CBioImportReport &report) const;

private:
    struct SColumn
    {
        qsizetype m_Column = 0;
        bool m_Headed = false;
        // The names' column, weighed only as the first under a short heading line.
        bool m_Name = false;
        bool m_Counts = true;
        bool m_Rises = true;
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
