#pragma once

#include "bioimportcellwriter.h"
#include "bioimportlinelist.h"
#include "biosexwordmemo.h"
#include "biosexwords.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class CBioImportCols;
class CBioImportNamedCells;
class CBioImportReport;
class CBioReg;
class CBioRegRecord;
class CCmnCsvFormat;
class CCmnProgressTicker;
class CCmnTextReader;

// The import's own check of the register it made: the file's records are read
// again, and each line that was read as a row is written back from the register
// by the cell writer and compared with the line, cell by cell. A difference the
// report names (its cell, line or column marked as named) is the reading's
// choice; any other is the import's own fault, and the report says so with its
// lines and columns. Keeps the first few faults whole and counts the rest.
class CBioImportRoundTrip
{
public:
    // A line read as a row, and the record it became (0 for none).
    struct SRow
    {
        int m_Line = 0;
        int m_RecordId = 0;
    };
    // What a column of the file held on the rows checked, and what the register gave back of it.
    struct SColumnValues
    {
        qsizetype m_InFile = 0; // cells with a value
        qsizetype m_Held = 0;   // cells the register writes back with a value (a sex known)
        // Cells with a value the register lacks that no message names, or
        // that are figures another reading would take (a date in another
        // order): a cell of words named as no date was told, not misread.
        qsizetype m_Suspect = 0;
        bool m_Varied = false;  // the file's values are not all one
        QString m_First;
        int m_FirstLine = 0;
    };
    // The faults named one by one in the report; the rest are counted.
    static constexpr qsizetype kNamedFaults = 10;

    CBioImportRoundTrip(const CBioImportCols &cols, const CBioImportNamedCells &named);

    // Reads the records from the reader's position on, as the import read them
    // (the table's count of fields; line feeds inside cells counted as lines
    // where the file's lines end otherwise), and checks each row's line, rows
    // given by index in line order. False when cancelled.
    [[nodiscard]] bool Check(const CCmnCsvFormat &format, CCmnTextReader &reader, qsizetype tableFields,
                             bool cellLineFeeds, size_t rowCount, const std::function<SRow(size_t)> &row,
                             const CBioReg &reg, CBioImportCellWriter &writer, CCmnProgressTicker &ticker);
    // The faults found, as changes; nothing where there are none.
    void Report(CBioImportReport &report) const;
    const std::vector<SColumnValues> &ColumnValues() const { return m_ColumnValues; }
    qsizetype Faults() const { return m_CellFaults + m_Unmade.Count() + m_Unmet.Count() + m_HeadingRows.Count(); }

private:
    struct SFault
    {
        int m_Line;
        qsizetype m_Column;
        QString m_File;
        QString m_Register;
        // What the report says the cell was read as, where it says so.
        QString m_Read;
        bool m_Expected = false;
    };
    void CheckRow(int line, const CBioRegRecord &record, const QList<QStringView> &cells, CBioImportCellWriter &writer);
    bool Same(CBioImportCellWriter::EKind kind, QStringView cell, const QString &written, const CBioRegRecord &record);

    const CBioImportCols &m_Cols;
    const CBioImportNamedCells &m_Named;
    const CBioSexWords m_SexWords;
    CBioSexWordMemo m_SexMemo{m_SexWords};
    std::vector<SFault> m_Shown;
    std::vector<SColumnValues> m_ColumnValues;
    qsizetype m_CellFaults = 0;
    // The lines of the faults beyond those shown.
    CBioImportLineList m_MoreLines;
    // Rows that made no animal, and rows whose line the second reading does not begin a record on.
    CBioImportLineList m_Unmade;
    CBioImportLineList m_Unmet;
    // Rows whose cells are the heading's words again.
    CBioImportLineList m_HeadingRows;
};
