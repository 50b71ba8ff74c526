#pragma once

#include "bioimportlinelist.h"
#include "bioimportroundtrip.h"

#include <QString>

#include <vector>

class CBioImportCellWriter;
class CBioImportCols;
class CBioImportNamedCells;
class CBioImportReport;
class CBioReg;
class CCmnProgressTicker;

// A check of the finished register apart from the reading and from the round
// trip, which both follow the reading's decisions and so cannot see a wrong one.
// It looks only at what the animals hold and names what a misreading leaves
// behind, each as a possible misreading with the page of the import where to
// change it: names that hold the file's separator (a one-column reading), a
// parent's column that links no animal of the file, names with the marks of
// another code page, keys that differ only in how they are written, and a
// column of the file whose values the register holds none of. Linear in the
// animals and in the columns.
class CBioImportRegisterCheck
{
public:
    // The ticker keeps the work answering, and tells of a Cancel.
    CBioImportRegisterCheck(const CBioReg &reg, const CBioImportCols &cols, CBioImportCellWriter &writer,
                            CCmnProgressTicker &ticker);

    // rows: the file's lines read as rows and their animals; values: what the
    // round trip found in each column of the file and of the register. False
    // when cancelled.
    [[nodiscard]] bool Check(const std::vector<CBioImportRoundTrip::SRow> &rows,
               const std::vector<CBioImportRoundTrip::SColumnValues> &values, const CBioImportNamedCells &named,
               CBioImportReport &report);

private:
    bool CheckSeparatorInNames(const std::vector<CBioImportRoundTrip::SRow> &rows, CBioImportReport &report);
    bool CheckParentLinks(const std::vector<CBioImportRoundTrip::SRow> &rows, CBioImportReport &report);
    // Names with another code page's marks, found in the walk of the animals.
    struct SCodePageMarks
    {
        qsizetype m_Count = 0;
        QString m_First;
        QString m_FirstMark;
        int m_FirstRecord = 0;
        CBioImportLineList m_Lines;
    };
    // An animal's key as the register writes it back.
    struct SKey
    {
        QString m_Key;
        int m_Record;
    };
    bool CheckAnimals(CBioImportReport &report);
    void ReportCodePageMarks(const SCodePageMarks &marks, CBioImportReport &report) const;
    bool CheckLookAlikeKeys(const std::vector<SKey> &keys, CBioImportReport &report);
    void CheckDroppedColumns(const std::vector<CBioImportRoundTrip::SColumnValues> &values,
                             const CBioImportNamedCells &named, CBioImportReport &report) const;
    static qsizetype KeyColumn(const CBioImportCols &cols, const CBioImportCellWriter &writer);
    int LineOf(int recordId) const;
    // "on line 4", or what an animal without a line is.
    QString Where(int recordId) const;

    const CBioReg &m_Reg;
    const CBioImportCols &m_Cols;
    CBioImportCellWriter &m_Writer;
    const qsizetype m_KeyColumn;
    CCmnProgressTicker &m_Ticker;
    // The line of each animal of a row, by its record's ID; 0 for the parents without a line.
    std::vector<int> m_LineOf;
};
