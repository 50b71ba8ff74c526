#pragma once

#include "bioimportlinelist.h"
#include "bioimportrowreader.h"
#include "bioparentloops.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

class CBioImportCols;
class CBioImportKeys;
class CBioImportReport;
class CBioReg;
class CCmnProgress;
class CCmnProgressTicker;

// Turns the rows read into the register's animals and links each to its parents:
// one animal per row with an ID not seen before (or, without an ID, with a name),
// one placeholder per distinct parent value that has no row of its own, named as
// the file writes it, whether IDs or names are the keys, and though the file names
// it as a sire and as a dam. Never makes an animal its own parent; where names are
// the keys, animals with rows that share a name but differ in sex stay two. Where
// no column gives the sex, the roles the rows name an animal in give it. A parent
// that names no key as written but one key written otherwise (a number's value,
// leading zeros, case and blanks, a key inside the cell) is that key's animal.
// Every row left out, parent cleared, parent linked so and placeholder added is in
// the report.
class CBioImportParentLinker
{
public:
    // A parent the file names without a row of its own.
    struct SPlaceholder
    {
        QString m_Name;
        int m_Sex = 0;
        int m_Line = 0; // the first line that names it
        int m_OtherRoleLine = 0; // the first that names it in the role of the other sex, 0 for none
    };
    // Where no column gives the sex, the animals of rows that take it from the
    // roles the file names them in.
    struct SRoleSexes
    {
        qsizetype m_Males = 0;   // named only as sires
        qsizetype m_Females = 0; // named only as dams
        CBioImportLineList m_Both;
        // Every row's animal whose sex stays unknown, those in both roles too.
        CBioImportLineList m_Unknown;
    };

    CBioImportParentLinker(CBioReg &reg, CBioImportRowReader &rows, CBioImportKeys &keys, CBioImportReport &report,
                           const CBioImportCols &cols);

    // Adds the animals to the register, without filing them; false when cancelled,
    // the animals added so far then left for the caller to drop. While the animals are added, linked and
    // searched for loops, the progress is told again at short intervals and
    // asked about Cancel.
    [[nodiscard]] bool Link(CCmnProgress *progress);
    // Rows whose values went into the lookup lists and were then left out.
    bool DroppedListedRows() const { return m_DroppedListedRows; }

    qsizetype AnimalsFromRows() const { return m_AnimalsFromRows; }
    // The record a row became; 0 for a row left out.
    int RowRecord(size_t row) const { return row < m_RowRecords.size() ? m_RowRecords[row] : 0; }
    qsizetype ParentsLinked() const { return m_ParentsLinked; }
    const QList<SPlaceholder> &Placeholders() const { return m_Placeholders; }
    const SRoleSexes &RoleSexes() const { return m_RoleSexes; }

private:
    struct SEntry
    {
        int m_RecordId = 0;
        QString m_Name;
    };

    bool Cancelled(CCmnProgress *progress) const;
    bool Pass(CCmnProgress *progress, qsizetype index) const;
    void StartPass(CCmnProgress *progress, const QString &phase) const;
    void LinkParentsWrittenOtherwise();
    void ReportKeysWrittenAlike(int line, int parent, const QList<int> &keys, EBioImportRole role,
                                QHash<int, int> &keyLines);
    void SeparateNamesBySex();
    void DropRowsWithoutId();
    bool DropDuplicates(CCmnProgress *progress);
    void ReportDuplicate(size_t index, size_t firstIndex);
    QString ParentAsWritten(size_t index, EBioImportRole role) const;
    bool AddAndLink(CCmnProgressTicker &ticker);
    void AddPlaceholder(int key, int sex, int line, std::vector<std::pair<int, CBioRegRecord *>> &placeholders);
    static void MeetPlaceholder(SPlaceholder &placeholder, int sex, int line);
    int AddPlaceholderRecord(int sex, const QString &name, CBioRegRecord **record);
    // False when cancelled.
    bool NameEntries(CCmnProgressTicker &ticker);
    void LinkByName();
    bool SexesFromRoles(CCmnProgressTicker &ticker);
    void NoteNamesGivenAsIds();
    bool ReportLoops(CCmnProgressTicker &ticker);
    QString RowName(const CBioImportRow &row) const;
    QString FoldedName(const QString &name) const;

    CBioReg &m_Reg;
    CBioImportRowReader &m_Reader;
    std::vector<CBioImportRow> &m_Rows;
    CBioImportKeys &m_Keys;
    CBioImportReport &m_Report;
    const CBioImportCols &m_Cols;
    std::vector<SEntry> m_Entries;
    // By row, the record it became; 0 for a row left out.
    std::vector<int> m_RowRecords;
    // By entry, the placeholder it made: its index among the placeholders, or -1.
    std::vector<int> m_PlaceholderOf;
    QList<SPlaceholder> m_Placeholders;
    // Each record made from a row, with the row's line, and with its parents.
    std::vector<std::pair<int, int>> m_RecordLines;
    std::vector<CBioParentLoops::SLinks> m_Links;
    qsizetype m_KeptRows = 0;
    qsizetype m_AnimalsFromRows = 0;
    qsizetype m_ParentsLinked = 0;
    bool m_DroppedListedRows = false;
    SRoleSexes m_RoleSexes;
};
