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
// under a heading line of every field are the file's own figures. A first
// column read as the key, a parent or a field of its own under a short
// heading is weighed too where no parent links a row: R's row names taken for
// keys leave every heading one column off, and the parents' values, each then
// read from the column beside, name no key; a key of the file's own that
// rises with the rows is proven by its links.
class CBioImportRowNumbersCheck
{
public:
    // parentsLinkRows: whether a parent of the register links an animal of a row.
    CBioImportRowNumbersCheck(const CBioImportCols &cols, const CBioImportCellWriter &writer, bool parentsLinkRows);

    // A row of an animal, as the check's own reading parts it, its cells
    // trimmed, in the file's order.
    void TallyRow(int line, const QList<QByteArrayView> &values);
    // named: by column, whether the check named it already. parentsLinkRows:
    // whether a parent of the register links an animal of a row.
    void Check(const CBioImportCheckReading &reading, const std::vector<bool> &named, bool parentsLinkRows,
               CBioImportReport &report) const;

private:
    struct SColumn
    {
        qsizetype m_Column = 0;
        bool m_Headed = false;
        // The names' column, weighed only as the first under a short heading line.
        bool m_Name = false;
        // The first column read as a key, a parent or a date, weighed only under
        // a short heading line where no parent links a row; the field it fills.
        bool m_AnyRole = false;
        int m_Field = 0;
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
